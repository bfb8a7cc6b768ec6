// Open fonts; see FontLibrary.h. TTF_Init counts its callers, so several libraries may coexist.
#include "backend/sdl/FontLibrary.h"

#include "backend/sdl/FrameEvents.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <iterator>

namespace backend {

FontLibrary::FontLibrary() {
    // TTF_Init answers 0 on success. A failure does not stop construction: font() then answers
    // nullptr for every request and checkFonts() gives the reason.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) std::cerr << "wobblecork: cannot start the font renderer: " << TTF_GetError() << "\n";
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    // Only a successful TTF_Init is paired with a TTF_Quit, and it comes after the fonts are
    // closed because closing them needs the library still running.
    if (ttfReady_) TTF_Quit();
}

std::string FontLibrary::checkFonts() {
    if (!ttfReady_) return std::string("the font renderer did not start: ") + TTF_GetError();
    std::string missing = resolver_.checkAliases();
    if (!missing.empty()) return missing;
    for (const FontAlias& alias : kFontAliases) {
        // 20 pixels is just a trial size; the font opened here stays in fonts_ for later requests
        // at that size.
        if (!font(alias.family, 20)) {
            return std::string("font \"") + alias.family + "\" (" + fileFor(alias.family) +
                   ") cannot be opened: " + TTF_GetError();
        }
    }
    return {};
}

bool FontLibrary::openNextKnown() {
    // Family and pixel size of every label, the instruction line and the controls help, as
    // the game draws them in its own 960 by 640 window.
    static constexpr std::pair<const char*, int> kKnown[] = {
        {kFallbackFamily, 20},  {kFallbackFamily, 24},  {kFallbackFamily, 32},  {kFallbackFamily, 36},
        {kFallbackFamily, 40},  {kFallbackFamily, 42},  {kFallbackFamily, 48},  {kFallbackFamily, 50},
        {kFallbackFamily, 56},  {kFallbackFamily, 60},  {kFallbackFamily, 64},  {kFallbackFamily, 80},
        {kFallbackFamily, 88},  {kFallbackFamily, 90},  {kFallbackFamily, 96},  {kFallbackFamily, 100},
        {kFallbackFamily, 120}, {kFallbackFamily, 128}, {kFallbackFamily, 134}, {kFallbackFamily, 144},
        {kFallbackFamily, 180}, {"Arial", 20},          {"Arial", 22},          {"Arial", 40},
    };
    while (nextKnown_ < std::size(kKnown)) {
        // The index moves on before the attempt, so each entry is tried once. A font that fails to
        // open still answers true and is not tried again by later calls.
        const auto& [family, px] = kKnown[nextKnown_++];
        if (fonts_.count({family, px})) continue;
        font(family, px);
        return true;
    }
    return false;
}

std::string FontLibrary::fileFor(const std::string& family) {
    std::string error;
    std::string file = resolver_.resolve(family, &error);
    if (!file.empty()) return file;
    // The insert succeeds only the first time, which limits the message to one per family whatever
    // sizes are asked for.
    if (reported_.insert(family).second) {
        std::cerr << "wobblecork: " << error << "; drawing it in \"" << kFallbackFamily << "\"\n";
    }
    // When the fallback itself was not found, resolving it again is pointless; the empty name
    // makes font() answer nullptr.
    return family == kFallbackFamily ? std::string() : resolver_.resolve(kFallbackFamily);
}

// The pointer stays good while other files are added, since map entries do not move and none is
// erased.
const std::string* FontLibrary::bytesOf(const std::string& file) {
    if (auto it = files_.find(file); it != files_.end()) return it->second.empty() ? nullptr : &it->second;
    std::string bytes;
    if (std::ifstream in{file, std::ios::binary}) {
        std::ostringstream all;
        all << in.rdbuf();
        bytes = std::move(all).str();
    }
    // An empty string marks a file that cannot be read (no font file is empty).
    const std::string& kept = files_[file] = std::move(bytes);
    return kept.empty() ? nullptr : &kept;
}

TTF_Font* FontLibrary::font(const std::string& family, int pixelSize) {
    if (!ttfReady_) return nullptr;
    // Clamped before the key is built, so sizes 0 and -3 share the entry of size 1.
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_pair(family, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = fileFor(family);
    const std::string* bytes = file.empty() ? nullptr : bytesOf(file);
    TTF_Font* f = nullptr;
    // The 1 lets SDL_ttf close the stream along with the font; the bytes themselves still belong
    // to files_.
    if (bytes)
        f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
    else if (!file.empty())
        TTF_SetError("Couldn't read %s", file.c_str());
    ++FrameEvents::current().fontsOpened;
    // The "#open" suffix keeps this report apart from fileFor's in the same set, so a family
    // already reported as not found can still report that its fallback did not open.
    if (!f && reported_.insert(family + "#open").second) {
        std::cerr << "wobblecork: font \"" << family << "\" (" << file
                  << ") cannot be opened: " << TTF_GetError() << "\n";
    }
    // A failure is kept too, so a broken font is not reopened for every label.
    fonts_[key] = f;
    return f;
}

} // namespace backend
