// Stage 7: take the lift up. The call button beside it is the obvious answer and a wrong one: the
// player pushes the lift itself up the screen.
// Solve: a drag that begins on the lift and climbs until the lift's centre is above y 230 (from
// 128: 103 points of climb, in one stroke or several). The lift only rises while the finger is
// above the highest point it has reached in this drag, so moving down and up again gains only the
// part above that point. The stage passes on the move that carries the lift past 230.
// Wrong: a touch that begins off the lift (the button, empty space) while no drag is running.
// While the lift is held, other fingers are ignored and cost nothing. Lifting or cancelling the
// pushing finger ends the drag; the lift stays where it was left.
// Images: "lift.png", "lift-btn.png".
#include "Stages/LiftUp.h"

#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(LiftUp);

namespace {
constexpr float kPassAboveY = 230;
} // namespace

void LiftUp::initStage() {
    const Size win = Director::get().winSize();
    lift = addPicture(this, "lift.png", 0.5f * win.width, 0.4f * win.height);
    liftBtn = addPicture(this, "lift-btn.png", lift->position().x - lift->contentSize().width / 2 - 35,
                         0.3f * win.height);
    originalLiftY = lift->position().y;
    isMove.reset();
}

bool LiftUp::touchBegan(Touch* touch, const TouchEvent&) {
    if (isMove) return false;
    if (!Util::isSpriteTouchedWithTouch(touch, lift)) {
        deductLife();
        return false;
    }
    originalLiftY = Util::locationFromTouch(touch).y;
    mechanics::follow(isMove, touch);
    return true;
}

void LiftUp::touchMoved(Touch* touch, const TouchEvent&) {
    mechanics::dragUpward(lift, originalLiftY, touch);
    if (lift->position().y > kPassAboveY) pass();
}

void LiftUp::touchEnded(Touch* touch, const TouchEvent&) { mechanics::letGo(isMove, touch); }

void LiftUp::touchCancelled(Touch* touch, const TouchEvent&) { mechanics::letGo(isMove, touch); }
