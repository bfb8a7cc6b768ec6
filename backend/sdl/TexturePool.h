// Textures given back by pictures no longer shown, kept for the next picture of the same format
// and size: making a 960 by 640 texture costs a millisecond or two (the driver allocates and
// clears it), reusing one costs nothing. Only large ones are kept (a small one is made at once),
// one of each size, at most kMaxBytes together and none longer than kKeepFrames frames, so the
// pool holds little memory. Main thread only; the pool destroys what it
// holds when it goes, before the renderer does.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace backend {

class TexturePool {
public:
    static constexpr long long kKeepFrames = 300;
    static constexpr size_t kMinBytes = 512 * 1024;
    static constexpr size_t kMaxBytes = 6 * 1024 * 1024;

    // `rendererAlive` expires when the renderer is destroyed (SDL freed the textures then).
    TexturePool(SDL_Renderer* renderer, std::weak_ptr<void> rendererAlive)
        : renderer_(renderer), rendererAlive_(std::move(rendererAlive)) {}
    ~TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;

    // A static texture of that format and size, reused when one is kept, else made; nullptr
    // when SDL cannot make one (SDL_GetError says why).
    SDL_Texture* take(Uint32 format, int w, int h);
    // Keeps the texture for a later take() (its pixels are to be overwritten), or destroys it.
    void give(SDL_Texture* texture);
    // Once a frame: destroys what has waited too long.
    void endFrame();
    // Bytes of the textures taken and not given back, and of those kept.
    size_t liveBytes() const { return live_; }
    size_t keptBytes() const;

private:
    struct Kept {
        SDL_Texture* texture;
        Uint32 format;
        int w, h;
        long long since;
    };
    SDL_Renderer* renderer_;
    std::weak_ptr<void> rendererAlive_;
    std::vector<Kept> kept_;
    long long frame_ = 0;
    size_t live_ = 0;
};

} // namespace backend
