// See SdlImageSource.h.
#include "backend/sdl/SdlImageSource.h"

#include "backend/sdl/SdlImage.h"

#include <SDL_image.h>

#include <iostream>

namespace backend {

SdlImageSource::SdlImageSource(SDL_Renderer* renderer, std::string resourceDir, std::weak_ptr<void> rendererAlive)
    : renderer_(renderer), resourceDir_(std::move(resourceDir)), rendererAlive_(std::move(rendererAlive)) {
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    imgReady_ = (IMG_Init(wanted) & wanted) == wanted;
    if (!imgReady_) std::cerr << "wobblecork: image decoders missing: " << IMG_GetError() << "\n";
}

SdlImageSource::~SdlImageSource() {
    if (imgReady_) IMG_Quit();
}

engine::LoadedImage SdlImageSource::loadImage(const std::string& fileName) {
    // Names come from the game's own code and tables; refuse anything that would climb out of
    // the resource folder.
    const bool safeName = !fileName.empty() && fileName.find("..") == std::string::npos && fileName[0] != '/';
    const std::string path = resourceDir_ + "/" + fileName;
    SDL_Surface* surface = safeName ? IMG_Load(path.c_str()) : nullptr;
    SDL_Texture* texture = nullptr;
    if (surface) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (!surface || !texture) {
        if (reported_.insert(fileName).second) {
            std::cerr << "wobblecork: image \"" << fileName << "\" cannot be loaded from " << path << ": "
                      << (safeName ? IMG_GetError() : "not a resource name") << "; it is drawn as nothing\n";
        }
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    engine::LoadedImage image;
    SDL_QueryTexture(texture, nullptr, nullptr, &image.pixelWidth, &image.pixelHeight);
    image.scale = 2;
    image.handle = std::make_shared<SdlImage>(texture, rendererAlive_);
    return image;
}

} // namespace backend
