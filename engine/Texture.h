// An image ready to draw: its size in points and the backend's handle. Art is rasterised at 2x,
// so a 200 by 200 pixel image is 100 by 100 points. A texture whose image could not be loaded
// is empty (0 by 0 points) and draws nothing.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace engine {

// What a backend keeps for one decoded image (an SDL texture, say).
class BackendImage {
public:
    virtual ~BackendImage() = default;
};

struct LoadedImage {
    std::shared_ptr<BackendImage> handle; // null when the image could not be loaded
    int pixelWidth = 0;
    int pixelHeight = 0;
    float scale = 2; // pixels per point
};

class Texture : public Ref {
public:
    Texture(std::string name, LoadedImage image) : name_(std::move(name)), image_(std::move(image)) {}

    const std::string& name() const { return name_; }
    Size contentSize() const { return {image_.pixelWidth / image_.scale, image_.pixelHeight / image_.scale}; }
    bool isEmpty() const { return !image_.handle; }
    const BackendImage* handle() const { return image_.handle.get(); }
    const LoadedImage& image() const { return image_; }

private:
    std::string name_;
    LoadedImage image_;
};

} // namespace engine
