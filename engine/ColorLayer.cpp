// A filled rectangle; its colour and opacity are the node's own.
#include "engine/ColorLayer.h"

#include "engine/Director.h"
#include "engine/DrawList.h"

namespace engine {

Ptr<ColorLayer> ColorLayer::create(Color4B color) {
    // The window size is read once, at creation.
    const Size win = Director::get().winSize();
    return create(color, win.width, win.height);
}

Ptr<ColorLayer> ColorLayer::create(Color4B color, float width, float height) {
    Ptr<ColorLayer> layer = engine::create<ColorLayer>();
    // The colour is split: red, green and blue go to the node's colour, alpha to its opacity.
    // draw() joins them again, so later changes to either one show.
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw(DrawList& out, const AffineTransform& toWorld) const {
    DrawCommand& c = out.next();
    c.kind = DrawCommand::Kind::Fill;
    c.transform = toWorld;
    // The rectangle is in local coordinates; toWorld places it.
    c.rect = {{0, 0}, contentSize()};
    const Color3B tint = color();
    c.color = {tint.r, tint.g, tint.b, opacity()};
}

} // namespace engine
