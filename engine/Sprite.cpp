// Sprites: an image, or a rectangle of one, drawn over the node's content rectangle.
#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/DrawList.h"

namespace engine {

Ptr<Sprite> Sprite::create(const std::string& fileName) {
    return createWithTexture(Director::get().textureCache().addImage(fileName));
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture) {
    const Size size = texture ? texture->contentSize() : Size{};
    return createWithTexture(texture, {0, 0, size.width, size.height});
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture, const Rect& textureRect) {
    Ptr<Sprite> sprite = engine::create<Sprite>();
    sprite->texture_ = texture;
    sprite->setTextureRect(textureRect);
    return sprite;
}

void Sprite::setTexture(const Ptr<Texture>& texture) {
    // Images that replace each other have one size, so the rectangle stays; a sprite that had
    // nothing to show takes the whole new image.
    const bool hadNothing = textureRect_.size == Size{};
    texture_ = texture;
    if (hadNothing && texture_) setTextureRect({{0, 0}, texture_->contentSize()});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

const std::string& Sprite::imageName() const {
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

void Sprite::draw(DrawList& out, const AffineTransform& toWorld) const {
    if (!texture_ || texture_->isEmpty()) return;
    DrawCommand& c = out.next();
    c.kind = DrawCommand::Kind::Image;
    c.transform = toWorld;
    c.rect = {{0, 0}, contentSize()};
    const Color3B tint = color();
    c.color = {tint.r, tint.g, tint.b, opacity()};
    c.texture = texture_.get();
    c.textureRect = textureRect_;
}

} // namespace engine
