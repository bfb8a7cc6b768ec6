// Textures by file name. Without an image source (unit tests, tools) every texture is empty.
// A missing image is cached as an empty texture too, so the backend reports it only once.
#include "engine/TextureCache.h"

namespace engine {

Ptr<Texture> TextureCache::addImage(const std::string& fileName) {
    if (const auto it = textures_.find(fileName); it != textures_.end()) {
        if (!wanted_.empty()) wanted_.erase(fileName);
        return it->second;
    }
    Ptr<Texture> texture = make<Texture>(fileName, image(fileName));
    textures_.emplace(fileName, texture);
    return texture;
}

Ptr<Texture> TextureCache::textureFromImage(const std::string& fileName) {
    if (const auto it = textures_.find(fileName); it != textures_.end()) {
        const LoadedImage& image = it->second->image();
        // Kept by name too: the cached texture may be let go while this one still shows it.
        loaded_[fileName] = {
            image.handle, {nullptr, image.pixelWidth, image.pixelHeight, image.scale}, !image.handle};
        return make<Texture>(fileName, image);
    }
    return make<Texture>(fileName, image(fileName));
}

LoadedImage TextureCache::image(const std::string& fileName) {
    if (!source_) return {};
    if (const auto it = loaded_.find(fileName); it != loaded_.end()) {
        if (it->second.missing) return {};
        if (std::shared_ptr<BackendImage> handle = it->second.handle.lock()) {
            LoadedImage image = it->second.size;
            image.handle = std::move(handle);
            return image;
        }
    }
    LoadedImage image = source_->loadImage(fileName);
    Known& known = loaded_[fileName];
    known.handle = image.handle;
    known.size = {nullptr, image.pixelWidth, image.pixelHeight, image.scale};
    known.missing = !image.handle;
    return image;
}

void TextureCache::prefetch(const std::string& fileName) {
    if (textures_.count(fileName))
        wanted_.insert(fileName);
    else if (source_)
        source_->prefetch(fileName);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [this](const auto& entry) {
        return entry.second->referenceCount() == 1 && !wanted_.count(entry.first);
    });
    std::erase_if(loaded_,
                  [](const auto& entry) { return !entry.second.missing && entry.second.handle.expired(); });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    wanted_.clear();
    loaded_.clear();
}

} // namespace engine
