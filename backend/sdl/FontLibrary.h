// The open fonts, by family and pixel size, shared by measuring and drawing text. Owns every
// TTF_Font and closes them together. A family that cannot be found is reported once and drawn in
// the game's main font instead, so a label never disappears. Each font file is read into memory
// once and every size is opened from there, so measuring and drawing never seek in the file.
#pragma once

#include "backend/sdl/FontResolver.h"
#include "engine/Label.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>

namespace backend {

class FontLibrary {
public:
    // The font every unknown family falls back to.
    static constexpr const char* kFallbackFamily = engine::kGameFont;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // "" when the alias table's fonts are installed and open, else a message naming what is not.
    std::string checkFonts();

    // The font at this pixel size (at least 1), or nullptr when not even the fallback opens.
    TTF_Font* font(const std::string& family, int pixelSize);

    // Opens the next of the fonts the game's labels use (at 2 pixels per point) that is not open
    // yet; false once all are. Called once a frame after a present, so that a stage's first
    // labels find their fonts open.
    bool openNextKnown();

    FontResolver& resolver() { return resolver_; }

private:
    std::string fileFor(const std::string& family);
    // The file's bytes, read on first use; nullptr when it cannot be read.
    const std::string* bytesOf(const std::string& file);

    FontResolver resolver_;
    // Outlives every font opened from it (the destructor closes the fonts first).
    std::map<std::string, std::string> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    bool ttfReady_ = false;
    size_t nextKnown_ = 0;
};

} // namespace backend
