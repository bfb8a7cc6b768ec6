// See TexturePool.h.
#include "backend/sdl/TexturePool.h"

#include "backend/sdl/FrameEvents.h"

#include <algorithm>

namespace backend {

namespace {
size_t bytesOf(Uint32 format, int w, int h) {
    return static_cast<size_t>(w) * static_cast<size_t>(h) * SDL_BYTESPERPIXEL(format);
}
} // namespace

TexturePool::~TexturePool() {
    // Once the renderer is gone SDL has already freed these textures, and destroying them again
    // would touch freed memory.
    if (rendererAlive_.expired()) return;
    for (const Kept& k : kept_) SDL_DestroyTexture(k.texture);
}

SDL_Texture* TexturePool::take(Uint32 format, int w, int h) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (it->format == format && it->w == w && it->h == h) {
            SDL_Texture* texture = it->texture;
            // Erasing invalidates the iterator, so the pointer is copied out first and the loop is
            // left by the return below.
            kept_.erase(it);
            // As a new texture starts: no tint, no fading, blended.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            live_ += bytesOf(format, w, h);
            return texture;
        }
    ++FrameEvents::current().texturesCreated;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) live_ += bytesOf(format, w, h);
    return texture;
}

void TexturePool::give(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!texture) return;
    const bool known = SDL_QueryTexture(texture, &format, &access, &w, &h) == 0;
    // Capped at live_, so a texture that never came from take() cannot wrap the unsigned count
    // below zero.
    if (known) live_ -= std::min(live_, bytesOf(format, w, h));
    const size_t bytes = known ? bytesOf(format, w, h) : 0;
    const bool sameSizeKept = std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.format == format && k.w == w && k.h == h;
    });
    // With 4 bytes a pixel, 256 by 256 is 262144 bytes, under kMinBytes, and is destroyed. 960 by
    // 640 is 2457600 and is kept if no twin waits; a third texture of that many bytes would make
    // 7372800, over kMaxBytes.
    if (!known || access != SDL_TEXTUREACCESS_STATIC || bytes < kMinBytes || sameSizeKept ||
        keptBytes() + bytes > kMaxBytes) {
        SDL_DestroyTexture(texture);
        return;
    }
    kept_.push_back({texture, format, w, h, frame_});
}

void TexturePool::endFrame() {
    ++frame_;
    // A texture given back in frame 0 can still be taken in frame 300 and is destroyed when frame_
    // becomes 301.
    std::erase_if(kept_, [this](const Kept& k) {
        if (frame_ - k.since <= kKeepFrames) return false;
        SDL_DestroyTexture(k.texture);
        return true;
    });
}

size_t TexturePool::keptBytes() const {
    size_t total = 0;
    for (const Kept& k : kept_) total += bytesOf(k.format, k.w, k.h);
    return total;
}

} // namespace backend
