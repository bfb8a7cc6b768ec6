// Stage 11: bring the lift down. Tapping or pulling the lift itself does nothing: a lift comes
// when its call button is pressed.
// Solve: a tap on the button, 35 points left of the lift (15 points of allowance).
// Wrong: any other tap, the lift included.
// Images: "lift.png", "lift-btn.png".
#include "Stages/LiftDown.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(LiftDown);

void LiftDown::initStage() {
    const Size win = Director::get().winSize();
    lift = addPicture(this, "lift.png", 0.5f * win.width, 0.4f * win.height);
    liftBtn = addPicture(this, "lift-btn.png", lift->position().x - lift->contentSize().width / 2 - 35,
                         0.3f * win.height);
}

bool LiftDown::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, liftBtn, 15));
    return false;
}
