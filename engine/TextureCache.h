// Textures by file name. addImage loads an image once and hands out the same texture after;
// textureFromImage makes a texture outside the cache (the phone's "image loaded by name").
// removeUnusedTextures (a memory warning) drops the textures that no sprite holds, except those
// asked for ahead (prefetch) and not used since.
#pragma once

#include "engine/ImageSource.h"
#include "engine/Texture.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class TextureCache {
public:
    void setImageSource(ImageSource* source) { source_ = source; }
    ImageSource* imageSource() const { return source_; }

    Ptr<Texture> addImage(const std::string& fileName);
    Ptr<Texture> textureFromImage(const std::string& fileName) const;
    // The image will be asked for soon (the next screen's pictures): the image source may decode
    // it ahead, and a texture already cached is kept until it is asked for.
    void prefetch(const std::string& fileName);
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    ImageSource* source_ = nullptr;
    std::unordered_map<std::string, Ptr<Texture>> textures_;
    std::unordered_set<std::string> wanted_; // cached, asked for ahead, not asked for since
};

} // namespace engine
