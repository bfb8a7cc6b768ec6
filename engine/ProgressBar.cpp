// A bar that shows the left part of its image; drawing clamps the percentage to 0..100.
#include "engine/ProgressBar.h"

#include "engine/DrawList.h"

#include <algorithm>

namespace engine {

// Builds a bar around a sprite that serves only as the source of its texture and size, then draws
// it as one image quad cut to the percentage.
Ptr<ProgressBar> ProgressBar::create(const std::string& fileName) {
    Ptr<ProgressBar> bar = engine::create<ProgressBar>();
    bar->sprite_ = Sprite::create(fileName);
    bar->setContentSize(bar->sprite_->contentSize());
    return bar;
}

void ProgressBar::draw(DrawList& out, const AffineTransform& toWorld) const {
    // The sprite is set only by create(), so a bar built another way draws nothing.
    const Texture* texture = sprite_ ? sprite_->texture() : nullptr;
    if (!texture || texture->isEmpty()) return;
    const float part = std::clamp(percentage_, 0.0f, 100.0f) / 100;
    if (part <= 0) return;
    const Size size = contentSize();
    const Rect source = sprite_->textureRect();
    DrawCommand& c = out.next();
    c.kind = DrawCommand::Kind::Image;
    c.transform = toWorld;
    c.rect = {0, 0, size.width * part, size.height};
    const Color3B tint = color();
    c.color = {tint.r, tint.g, tint.b, opacity()};
    c.texture = texture;
    // Cut by the same fraction as the rectangle, so the image is cropped, not squeezed: at 25
    // percent, a 200-wide bar draws 50 units from the first quarter of the source.
    c.textureRect = {source.origin.x, source.origin.y, source.size.width * part, source.size.height};
}

} // namespace engine
