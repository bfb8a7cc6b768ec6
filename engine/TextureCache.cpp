// Textures by file name. Without an image source (unit tests, tools) every texture is empty.
// A missing image is cached as an empty texture too, so the backend reports it only once.
#include "engine/TextureCache.h"

namespace engine {

Ptr<Texture> TextureCache::addImage(const std::string& fileName) {
    if (const auto it = textures_.find(fileName); it != textures_.end()) {
        if (!wanted_.empty()) wanted_.erase(fileName);
        return it->second;
    }
    Ptr<Texture> texture = textureFromImage(fileName);
    textures_.emplace(fileName, texture);
    return texture;
}

Ptr<Texture> TextureCache::textureFromImage(const std::string& fileName) const {
    return make<Texture>(fileName, source_ ? source_->loadImage(fileName) : LoadedImage{});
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
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    wanted_.clear();
}

} // namespace engine
