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
};

} // namespace engine
