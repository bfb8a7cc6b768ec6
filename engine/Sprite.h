// A node that shows an image, or a rectangle of one. Its content size is the texture rectangle's
// size in points. Replacing the texture keeps the texture rectangle and the content size.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // From the texture cache, keyed by file name.
    static Ptr<Sprite> create(const std::string& fileName);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture, const Rect& textureRect);

    Texture* texture() const { return texture_.get(); }
    void setTexture(const Ptr<Texture>& texture);
    Rect textureRect() const { return textureRect_; }
    void setTextureRect(const Rect& rect);
    // The image file the sprite shows now ("" when it has no texture).
    const std::string& imageName() const;

    void draw(DrawList& out, const AffineTransform& toWorld) const override;
    const char* kind() const override { return "sprite"; }

private:
    Ptr<Texture> texture_;
    Rect textureRect_;
};

} // namespace engine
