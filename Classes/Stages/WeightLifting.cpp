// Stage 49: lift the weight up high. The barbell follows the fingers upward only and slips back
// down when the lifting finger climbs too far for the fingers on it: above y 96 with one finger,
// above 144 with two; three or more hold it at any height.
// Solve: three fingers on the barbell (45 points beside it count), lifted until its centre is at
// y 192 or more; the next finger movement after that passes. Wrong: a touch that begins in the
// band just under the bar (y 260 to 265), at most one per event. A finger that is cancelled no
// longer holds the barbell: with none left on it, it falls back.
// Images: "26-weight.png".
#include "Stages/WeightLifting.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(WeightLifting);

void WeightLifting::initStage() {
    const Size win = Director::get().winSize();
    barbell = mechanics::addPicture(this, "26-weight.png", 0.5f * win.width, 0.2f * win.height);
    initX = 0.5f * win.width;
    initY = 0.2f * win.height;
    isMoving = false;
}

void WeightLifting::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
    if (!isMoving) return;
    const double h = Director::get().winSize().height;
    // Held up high since the last event: this movement passes.
    if (barbell->position().y >= 0.6 * h) {
        pass();
        return;
    }
    const mechanics::LiftStep step = mechanics::liftStep(barbell, touchOrigin, touches, event);
    const double y = step.liftingY;
    if ((step.fingers <= 1 && y > 0.3 * h) || (step.fingers <= 2 && y > 0.45 * h)) fallOff(barbell);
}
