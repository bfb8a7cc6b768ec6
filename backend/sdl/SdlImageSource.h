// Decodes "<resources>/<name>" (PNG or JPEG, through SDL2_image) into textures of one renderer.
// Art is rasterised at 2x, so every image has 2 pixels per point. An image that cannot be read
// is reported once, by name, and comes back empty (0 by 0, drawn as nothing).
#pragma once

#include "engine/ImageSource.h"

#include <SDL.h>

#include <memory>
#include <set>
#include <string>

namespace backend {

class SdlImageSource : public engine::ImageSource {
public:
    SdlImageSource(SDL_Renderer* renderer, std::string resourceDir, std::weak_ptr<void> rendererAlive);
    ~SdlImageSource() override;

    engine::LoadedImage loadImage(const std::string& fileName) override;

    // Names reported missing so far (tests).
    const std::set<std::string>& reported() const { return reported_; }

private:
    SDL_Renderer* renderer_;
    std::string resourceDir_;
    std::weak_ptr<void> rendererAlive_;
    std::set<std::string> reported_;
    bool imgReady_ = false;
};

} // namespace backend
