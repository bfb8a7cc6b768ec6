// Stage 67: "Turn left, then right." Two arrows, one pointing each way. "Turn" is meant for the
// phone: tap the left arrow, turn the phone on its side, then tap the right arrow. The steps only
// go forward, and the phone may be turned back before the last tap.
// Solve: a tap on the left arrow (click), a portrait reading, either way up (click), a tap on the
// right arrow (click and pass). The arrows take taps on their picture and 30 points above and
// below it, none beside it.
// Wrong: before the left tap, a tap off the left arrow; between the left tap and the turn, any
// tap; after the turn, a tap off the right arrow. The steps reached are kept. A turn before the
// left tap counts nothing.
// Images: "69-arrow-horizontal.png", pointing left, and the same picture turned round.
#include "Stages/LeftTurnThenRight.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(LeftTurnThenRight);

namespace {
constexpr float kArrowAllowanceX = 0;
constexpr float kArrowAllowanceY = 30;

// Upright in portrait, either way up: x and z near 0, and |y| above 0.8 in single precision.
bool isPortrait(const Acceleration& a) {
    return mechanics::isBetween(a.x, -0.3f, 0.3f) && mechanics::isBetween(a.z, -0.3f, 0.3f) &&
           mechanics::isMagnitudeAboveSingle(a.y, 0.8f);
}
} // namespace

void LeftTurnThenRight::initStage() {
    const Size win = Director::get().winSize();
    left = addPicture(this, "69-arrow-horizontal.png", 0.3f * win.width, 0.4f * win.height);
    left->setRotation(0);
    right = addPicture(this, "69-arrow-horizontal.png", 0.7f * win.width, 0.4f * win.height);
    right->setRotation(180);
    isHolding = false;
    isTurn90 = false;
    isFirstIn = true;
}

bool LeftTurnThenRight::touchBegan(Touch* touch, const TouchEvent&) {
    if (!isHolding) {
        if (Util::isSpriteTouchedWithTouch(touch, left, kArrowAllowanceX, kArrowAllowanceY)) {
            click();
            isHolding = true;
        } else {
            deductLife();
        }
    } else if (!isTurn90) {
        deductLife();
    } else {
        judge(Util::isSpriteTouchedWithTouch(touch, right, kArrowAllowanceX, kArrowAllowanceY));
    }
    return false;
}

void LeftTurnThenRight::accelerometer(const Acceleration& reading) {
    if (!isHolding || isTurn90 || !isPortrait(reading)) return;
    isTurn90 = true;
    if (isFirstIn) {
        isFirstIn = false;
        click();
    }
}
