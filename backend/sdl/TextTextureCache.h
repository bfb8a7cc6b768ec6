// Rendered lines of text, as textures of one renderer, kept by font, pixel size and text so an
// unchanged label costs nothing to draw. Lines are rendered in white and tinted when drawn.
// An entry not drawn for kKeepFrames frames is freed at the end of a frame.
#pragma once

#include "backend/sdl/FontLibrary.h"

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

namespace backend {

class TextTextureCache {
public:
    static constexpr long long kKeepFrames = 120;

    struct Line {
        SDL_Texture* texture = nullptr; // nullptr for empty text or a font that failed
        int width = 0;                  // pixels
        int height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    const Line& line(const std::string& font, int pixelSize, const std::string& text);
    // Frees what was not used lately; call once per drawn frame.
    void endFrame();
    size_t size() const { return lines_.size(); }

private:
    struct Entry {
        Line line;
        long long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<std::tuple<std::string, int, std::string>, Entry> lines_;
    long long frame_ = 0;
};

} // namespace backend
