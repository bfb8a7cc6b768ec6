// One decoded image as an SDL texture, the backend's side of an engine texture. Move-only; the
// texture is destroyed with it, unless its renderer has already gone (SDL freed it then).
#pragma once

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
             bool invisible = false)
        : texture_(texture), rendererAlive_(std::move(rendererAlive)), opaque_(opaque),
          invisible_(invisible) {}
    ~SdlImage() override {
        if (texture_ && !rendererAlive_.expired()) SDL_DestroyTexture(texture_);
    }
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    SDL_Texture* texture() const { return texture_; }
    bool isOpaque() const { return opaque_; }
    bool isInvisible() const { return invisible_; }

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> rendererAlive_;
    bool opaque_;
    bool invisible_;
};

} // namespace backend
