// Stage 2: tap the bigger number. 38 is the larger value, but 26 is drawn bigger.
// Solve: a tap within the "26" label's unscaled size. Wrong: any other tap, "38" included.
// Images: none; two labels.
#include "Stages/BiggerNumber.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(BiggerNumber);

void BiggerNumber::initStage() {
    const Size win = Director::get().winSize();
    num1Lbl = addLabel(this, "26", 90, 0.35f * win.width, 0.4f * win.height);
    num2Lbl = addLabel(this, "38", 44, 0.65f * win.width, 0.4f * win.height);
}

bool BiggerNumber::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, num1Lbl));
    return false;
}
