// What a frame draws: textured, transformed, tinted quads, in drawing order. The engine fills it
// from the scene graph; a backend turns it into pixels. Every quad is the rectangle `rect` of a
// node's space mapped to screen points (origin lower left) by `transform`.
#pragma once

#include "engine/Geometry.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct DrawCommand {
    enum class Kind { Image, Text, Fill };
    Kind kind = Kind::Fill;
    AffineTransform transform;
    Rect rect; // in node space
    Color4B color; // tint (rgb) and opacity (a)
    // Image: the texture and the part of it to show, in points from the image's top-left corner.
    const Texture* texture = nullptr;
    Rect textureRect;
    // Text: one line, rendered by the backend at the output scale.
    std::string font;
    float fontSize = 0;
    std::string text;
};

// A run of commands that one transform carries as a whole (a scene turned and zoomed by a
// transition): every command's own transform already includes it, so a backend may draw the run
// as it is, or draw it untransformed once and carry the finished picture.
struct DrawGroup {
    size_t first = 0;
    size_t end = 0;
    AffineTransform transform;
};

// Keeps its commands between frames: clear() only forgets how many are in use, and next() hands
// out a used slot again (its strings keep their storage), so a steady frame allocates nothing.
class DrawList {
public:
    // A fresh command at the end of the list, every field reset.
    DrawCommand& next() {
        if (count_ == commands_.size()) commands_.emplace_back();
        DrawCommand& c = commands_[count_++];
        c.kind = DrawCommand::Kind::Fill;
        c.transform = {};
        c.rect = {};
        c.color = {};
        c.texture = nullptr;
        c.textureRect = {};
        c.font.clear();
        c.fontSize = 0;
        c.text.clear();
        return c;
    }
    void add(DrawCommand command) { next() = std::move(command); }
    void clear() {
        count_ = 0;
        groups_.clear();
    }
    // The commands added from now until endGroup() form a group carried by `transform`.
    void beginGroup(const AffineTransform& transform) { groups_.push_back({count_, count_, transform}); }
    void endGroup() { groups_.back().end = count_; }
    std::span<const DrawCommand> commands() const { return {commands_.data(), count_}; }
    std::span<const DrawGroup> groups() const { return groups_; }
    size_t size() const { return count_; }

private:
    std::vector<DrawCommand> commands_;
    size_t count_ = 0;
    std::vector<DrawGroup> groups_;
};

} // namespace engine
