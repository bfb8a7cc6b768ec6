// Where textures come from: the backend decodes image files from the resources.
// A missing or unreadable image yields an empty LoadedImage; the backend reports it once.
#pragma once

#include "engine/Texture.h"

#include <string>

namespace engine {

class ImageSource {
public:
    virtual ~ImageSource() = default;
    virtual LoadedImage loadImage(const std::string& fileName) = 0;
    // A hint that the image will be loaded soon: a backend may start decoding it elsewhere. The
    // default does nothing; loadImage answers the same either way.
    virtual void prefetch(const std::string& fileName) { (void)fileName; }
};

} // namespace engine
