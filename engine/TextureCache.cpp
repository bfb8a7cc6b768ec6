// Textures by file name. Without an image source (unit tests, tools) every texture is empty.
// A missing image is cached as an empty texture too, so the backend reports it only once.
#include "engine/TextureCache.h"

namespace engine {

Ptr<Texture> TextureCache::addImage(const std::string& fileName) {
    if (const auto it = textures_.find(fileName); it != textures_.end()) return it->second;
    Ptr<Texture> texture = textureFromImage(fileName);
    textures_.emplace(fileName, texture);
    return texture;
}

Ptr<Texture> TextureCache::textureFromImage(const std::string& fileName) const {
    return make<Texture>(fileName, source_ ? source_->loadImage(fileName) : LoadedImage{});
}

void TextureCache::prefetch(const std::string& fileName) {
    if (source_ && !textures_.count(fileName)) source_->prefetch(fileName);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace engine
