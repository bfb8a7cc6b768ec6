// Touch hit tests shared by every screen and stage.
#include "Util.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"

using engine::Point;
using engine::Rect;

// The touch is read in view coordinates and converted by the director, so the result can be
// compared with hitRect, which is built from node positions. The pointer must not be null.
Point Util::locationFromTouch(const engine::Touch* touch) {
    return engine::Director::get().convertToGL(touch->locationInView());
}

Rect Util::hitRect(const engine::Node* sprite, float allowanceX, float allowanceY) {
    const Point p = sprite->position();
    const engine::Size s = sprite->contentSize();
    // The allowance comes off the origin once but joins the size twice, so both sides grow. A 40
    // by 20 node at (100, 50) with allowances 5 and 10 gives origin (75, 30) and size 50 by 40.
    return {p.x - s.width / 2 - allowanceX, p.y - s.height / 2 - allowanceY, s.width + 2 * allowanceX,
            s.height + 2 * allowanceY};
}

bool Util::isSpriteTouchedWithCGPoint(Point point, const engine::Node* sprite) {
    return hitRect(sprite, 0, 0).containsPoint(point);
}

bool Util::isSpriteTouchedWithTouch(const engine::Touch* touch, const engine::Node* sprite) {
    return isSpriteTouchedWithTouch(touch, sprite, 0, 0);
}

bool Util::isSpriteTouchedWithTouch(const engine::Touch* touch, const engine::Node* sprite, float allowance) {
    return isSpriteTouchedWithTouch(touch, sprite, allowance, allowance);
}

bool Util::isSpriteTouchedWithTouch(const engine::Touch* touch, const engine::Node* sprite, float allowanceX,
                                    float allowanceY) {
    return hitRect(sprite, allowanceX, allowanceY).containsPoint(locationFromTouch(touch));
}
