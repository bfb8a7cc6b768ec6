// One decoded image as an SDL texture, the backend's side of an engine texture. Move-only; the
// texture goes back to its pool with it (or is destroyed without one), unless its renderer has
// already gone (SDL freed it then). A picture loaded headless starts without pixels: its size came
// from the file's header, and the texture is made by `decodeLater` the first time something asks
// for it (a shot drawing it).
#pragma once

#include "backend/sdl/TexturePool.h"

#include "engine/Texture.h"

#include <SDL.h>

#include <functional>
#include <memory>

namespace backend {

class SdlImage : public engine::BackendImage {
public:
    struct Pixels {
        SDL_Texture* texture = nullptr; // nullptr: the picture could not be decoded after all
        bool opaque = false;
        bool invisible = false;
    };

    // `rendererAlive` expires when the renderer that made the texture is destroyed.
    // `opaque`: every pixel fully covers what lies under it (no alpha channel); `invisible`: no
    // pixel shows (the node is there to be touched, and drawing it would change nothing).
    SdlImage(SDL_Texture* texture, std::weak_ptr<void> rendererAlive, bool opaque = false,
             bool invisible = false, std::weak_ptr<TexturePool> pool = {})
        : texture_(texture), rendererAlive_(std::move(rendererAlive)), pool_(std::move(pool)),
          opaque_(opaque), invisible_(invisible), decoded_(true) {}
    SdlImage(std::function<Pixels()> decodeLater, std::weak_ptr<void> rendererAlive)
        : rendererAlive_(std::move(rendererAlive)), decodeLater_(std::move(decodeLater)) {}
    ~SdlImage() override {
        if (!texture_ || rendererAlive_.expired()) return;
        if (const std::shared_ptr<TexturePool> pool = pool_.lock())
            pool->give(texture_);
        else
            SDL_DestroyTexture(texture_);
    }
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    SDL_Texture* texture() const {
        decode();
        return texture_;
    }
    bool isOpaque() const {
        decode();
        return opaque_;
    }
    bool isInvisible() const {
        decode();
        return invisible_;
    }
    // Whether the pixels exist yet (tests).
    bool isDecoded() const { return decoded_; }

private:
    void decode() const {
        if (decoded_) return;
        decoded_ = true;
        if (rendererAlive_.expired()) return;
        const Pixels pixels = decodeLater_();
        texture_ = pixels.texture;
        opaque_ = pixels.opaque;
        invisible_ = pixels.invisible;
        decodeLater_ = nullptr;
    }

    mutable SDL_Texture* texture_ = nullptr;
    std::weak_ptr<void> rendererAlive_;
    std::weak_ptr<TexturePool> pool_;
    mutable bool opaque_ = false;
    mutable bool invisible_ = false;
    mutable bool decoded_ = false;
    mutable std::function<Pixels()> decodeLater_;
};

} // namespace backend
