// One decoded image as an SDL texture, the backend's side of an engine texture. Move-only; the
// texture goes back to its pool with it (or is destroyed without one), unless its renderer has
// already gone (SDL freed it then).
#pragma once

#include "backend/sdl/TexturePool.h"

#include "engine/Texture.h"

#include <SDL.h>

#include <memory>

namespace backend {

class SdlImage : public engine::BackendImage {
public:
    // `rendererAlive` expires when the renderer that made the texture is destroyed.
    // `opaque`: every pixel fully covers what lies under it (no alpha channel); `invisible`: no
    // pixel shows (the node is there to be touched, and drawing it would change nothing).
    SdlImage(SDL_Texture* texture, std::weak_ptr<void> rendererAlive, bool opaque = false,
             bool invisible = false, std::weak_ptr<TexturePool> pool = {})
        : texture_(texture), rendererAlive_(std::move(rendererAlive)), pool_(std::move(pool)),
          opaque_(opaque), invisible_(invisible) {}
    ~SdlImage() override {
        if (!texture_ || rendererAlive_.expired()) return;
        if (const std::shared_ptr<TexturePool> pool = pool_.lock())
            pool->give(texture_);
        else
            SDL_DestroyTexture(texture_);
    }
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    SDL_Texture* texture() const { return texture_; }
    bool isOpaque() const { return opaque_; }
    bool isInvisible() const { return invisible_; }

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> rendererAlive_;
    std::weak_ptr<TexturePool> pool_;
    bool opaque_;
    bool invisible_;
};

} // namespace backend
