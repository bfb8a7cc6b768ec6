// Textures by file name. addImage loads an image once and hands out the same texture after;
// textureFromImage makes a texture outside the cache (the phone's "image loaded by name").
// Either way an image still held by any texture is not loaded again: a timer that swaps a
// sprite's picture every tick costs no decode and no upload.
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
    void setImageSource(ImageSource* source) {
        source_ = source;
        loaded_.clear();
    }
    ImageSource* imageSource() const { return source_; }

    Ptr<Texture> addImage(const std::string& fileName);
    Ptr<Texture> textureFromImage(const std::string& fileName);
    // The image will be asked for soon (the next screen's pictures): the image source may decode
    // it ahead, and a texture already cached is kept until it is asked for.
    void prefetch(const std::string& fileName);
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    // The image by that name that some texture still holds, or a fresh load from the source.
    LoadedImage image(const std::string& fileName);

    // An image handed out, by name: the backend's handle as long as some texture holds it, or
    // that the image could not be loaded (reported once, not asked for again).
    struct Known {
        std::weak_ptr<BackendImage> handle;
        LoadedImage size; // without the handle
        bool missing = false;
    };

    ImageSource* source_ = nullptr;
    std::unordered_map<std::string, Known> loaded_;
    std::unordered_map<std::string, Ptr<Texture>> textures_;
    std::unordered_set<std::string> wanted_; // cached, asked for ahead, not asked for since
};

} // namespace engine
