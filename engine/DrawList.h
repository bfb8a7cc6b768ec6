// What a frame draws: textured, transformed, tinted quads, in drawing order. The engine fills it
// from the scene graph; a backend turns it into pixels. Every quad is the rectangle `rect` of a
// node's space mapped to screen points (origin lower left) by `transform`.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

struct DrawCommand {
    enum class Kind { Image, Text, Fill };
    Kind kind = Kind::Fill;
    AffineTransform transform;
    Rect rect;          // in node space
    Color4B color;      // tint (rgb) and opacity (a)
    // Image: the texture and the part of it to show, in points from the image's top-left corner.
    const Texture* texture = nullptr;
    Rect textureRect;
    // Text: one line, rendered by the backend at the output scale.
    std::string font;
    float fontSize = 0;
    std::string text;
};

class DrawList {
public:
    void add(DrawCommand command) { commands_.push_back(std::move(command)); }
    void clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

} // namespace engine
