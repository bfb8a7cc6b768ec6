// See NodeBuilders.h.
#include "NodeBuilders.h"

namespace builders {

// The returned pointer is only borrowed: `parent` keeps the sprite alive, so a caller may move or
// restyle it but must not delete it.
engine::Sprite* addPicture(engine::Node* parent, const std::string& image, float x, float y, float scale) {
    engine::Sprite* sprite = parent->addChild(engine::Sprite::create(image));
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

// Text and size are fixed at creation; colour and position are set on the label afterwards.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, float x, float y,
                        engine::Color3B color) {
    engine::Label* label = parent->addChild(engine::Label::create(text, engine::kGameFont, size));
    label->setColor(color);
    label->setPosition(x, y);
    return label;
}

} // namespace builders
