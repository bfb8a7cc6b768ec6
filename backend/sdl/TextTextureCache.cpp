// See TextTextureCache.h.
#include "backend/sdl/TextTextureCache.h"

#include "backend/sdl/FrameEvents.h"

namespace backend {

// The renderer must still exist here: SDL frees a renderer's textures along with it, which would
// leave these pointers dangling.
TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : lines_) {
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    }
}

// The reference stays valid while other lines are added, since map nodes do not move, but only
// until endFrame() erases the entry.
const TextTextureCache::Line& TextTextureCache::line(const std::string& font, int pixelSize,
                                                     const std::string& text) {
    auto it = lines_.find(KeyView{font, pixelSize, text});
    if (it == lines_.end()) {
        Entry entry;
        TTF_Font* f = text.empty() ? nullptr : fonts_.font(font, pixelSize);
        if (SDL_Surface* surface =
                f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr) {
            entry.line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            ++FrameEvents::current().textsRendered;
            entry.line.width = surface->w;
            entry.line.height = surface->h;
            if (entry.line.texture)
                bytes_ += static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
            SDL_FreeSurface(surface);
            if (entry.line.texture) SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        }
        // A failure is stored too, with a null texture, so a missing font is not tried again on
        // every draw, only after the entry has aged out.
        it = lines_.emplace(Key{font, pixelSize, text}, entry).first;
    }
    it->second.lastUsed = frame_;
    it->second.ahead = false;
    return it->second.line;
}

void TextTextureCache::ahead(const std::string& font, int pixelSize, const std::string& text) {
    // Has to be asked before line(), which inserts the entry and would make every text look known.
    const bool known = lines_.count(KeyView{font, pixelSize, text}) != 0;
    line(font, pixelSize, text);
    // A line already on the screen stays as it was.
    if (!known) lines_.find(KeyView{font, pixelSize, text})->second.ahead = true;
}

void TextTextureCache::dropAhead() {
    for (auto& [key, entry] : lines_)
        if (entry.ahead) {
            entry.ahead = false;
            // Lines ahead do not age, so lastUsed may be long past; without a fresh start the next
            // endFrame() could free them at once.
            entry.lastUsed = frame_;
        }
}

void TextTextureCache::endFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used in frame 10 survives while frame_ is up to 130 and goes when it reaches
        // 131.
        if (!it->second.ahead && frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.line.texture) {
                SDL_DestroyTexture(it->second.line.texture);
                bytes_ -= static_cast<size_t>(it->second.line.width) *
                          static_cast<size_t>(it->second.line.height) * 4;
            }
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace backend
