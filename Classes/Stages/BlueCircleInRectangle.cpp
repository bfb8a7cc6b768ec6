// Stage 62: move the blue circle out of the red rectangle. The circle cannot be moved at all; the
// rectangle can, but only while one finger holds the circle down and a second drags.
// Solve: one finger alone on the screen on the circle; a second finger on the rectangle beside
// the circle, dragged (with exactly two fingers on the screen) until the two boxes no longer
// overlap; boxes that only meet at an edge are apart. No wrong moves. Letting go of the circle
// brings the first instruction back; letting go of the rectangle sends it back to the middle in
// 0.1 s. A cancelled finger is let go of in the same way.
// Images: "60-redRectangle.png", "60-blueCircle.png".
#include "Stages/BlueCircleInRectangle.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(BlueCircleInRectangle);

namespace {
constexpr const char* kMoveText = "Now, move the blue circle out of the red rectangle.";
} // namespace

void BlueCircleInRectangle::initStage() {
    const Size win = Director::get().winSize();
    redR = mechanics::addPicture(this, "60-redRectangle.png", 0.5f * win.width, 0.4f * win.height);
    blueC = mechanics::addPicture(this, "60-blueCircle.png", 0.5f * win.width, 0.4f * win.height);
    lastInstruction = "Tap and hold the blue circle.";
    isTapping = false;
}

void BlueCircleInRectangle::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
    const TouchSet& all = event.allTouches();
    if (!isTapping) {
        if (all.size() == 1 && Util::isSpriteTouchedWithTouch(touches.front(), blueC)) {
            isTapping = true;
            setInstruction(kMoveText);
        }
        return;
    }
    if (all.size() != 2) return;
    for (const Touch* touch : all) {
        if (Util::isSpriteTouchedWithTouch(touch, redR) && !Util::isSpriteTouchedWithTouch(touch, blueC)) {
            mechanics::follow(second, touch);
            mechanics::startDrag(touchOrigin, touch);
        }
    }
}

void BlueCircleInRectangle::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
    if (!isTapping || event.allTouches().size() != 2) return;
    for (const Touch* touch : touches) {
        if (mechanics::isFollowed(second, touch) && Util::isSpriteTouchedWithTouch(touch, redR)) {
            mechanics::dragByDelta(redR, touchOrigin, touch);
            break;
        }
    }
    // Half-open, as the touch test: a rectangle that only meets the circle's box at an edge is out.
    if (!redR->boundingBox().intersectsRect(blueC->boundingBox())) pass();
}

void BlueCircleInRectangle::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
    fingersLeft(touches, event);
}

void BlueCircleInRectangle::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
    fingersLeft(touches, event);
}

void BlueCircleInRectangle::fingersLeft(const TouchSet& leaving, const TouchEvent& event) {
    bool circleHeld = false, rectangleHeld = false;
    for (const Touch* touch : mechanics::touchesExcept(event.allTouches(), leaving)) {
        if (Util::isSpriteTouchedWithTouch(touch, blueC)) {
            circleHeld = true;
        } else if (Util::isSpriteTouchedWithTouch(touch, redR)) {
            mechanics::follow(second, touch);
            mechanics::startDrag(touchOrigin, touch);
            rectangleHeld = true;
        }
    }
    if (!circleHeld) {
        isTapping = false;
        setInstruction(lastInstruction);
    }
    if (!rectangleHeld) {
        const Size win = Director::get().winSize();
        redR->runAction(MoveTo::create(0.1f, {0.5f * win.width, 0.4f * win.height}));
    }
}
