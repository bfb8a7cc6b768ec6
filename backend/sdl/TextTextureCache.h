// Rendered lines of text, as textures of one renderer, kept by font, pixel size and text so an
// unchanged label costs nothing to draw. Lines are rendered in white and tinted when drawn.
// An entry not drawn for kKeepFrames frames is freed at the end of a frame. Looking a line up
// builds no key: the draw list's own strings are compared in place. A line rendered ahead (for a
// screen still to come) is kept until it is first drawn or the lines ahead are let go.
#pragma once

#include "backend/sdl/FontLibrary.h"

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace backend {

class TextTextureCache {
public:
    static constexpr long long kKeepFrames = 120;

    struct Line {
        SDL_Texture* texture = nullptr; // nullptr for empty text or a font that failed
        int width = 0; // pixels
        int height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    const Line& line(const std::string& font, int pixelSize, const std::string& text);
    // Renders the line now, to be kept until it is drawn.
    void ahead(const std::string& font, int pixelSize, const std::string& text);
    // The lines rendered ahead and not drawn go the way of every line not drawn lately.
    void dropAhead();
    // Frees what was not used lately; call once per drawn frame.
    void endFrame();
    size_t size() const { return lines_.size(); }
    // Bytes of the lines' textures.
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Line line;
        long long lastUsed = 0;
        bool ahead = false; // rendered ahead, not drawn yet
    };
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    struct Key {
        std::string font;
        int pixelSize;
        std::string text;
    };
    // Orders keys and the views a lookup brings alike (font, size, text).
    struct Order {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return std::tuple<std::string_view, int, std::string_view>(a.font, a.pixelSize, a.text) <
                   std::tuple<std::string_view, int, std::string_view>(b.font, b.pixelSize, b.text);
        }
    };
    struct KeyView {
        std::string_view font;
        int pixelSize;
        std::string_view text;
    };
    std::map<Key, Entry, Order> lines_;
    long long frame_ = 0;
    size_t bytes_ = 0;
};

} // namespace backend
