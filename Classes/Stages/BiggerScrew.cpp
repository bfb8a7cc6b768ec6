// Stage 6: tap the biggest screw. The long ones catch the eye, but the leftmost screw is the
// biggest of the three.
// Solve: a tap on the leftmost screw. Wrong: any other tap.
// Images: "61-screw1.png", "61-screw2.png", "61-screw3.png".
#include "Stages/BiggerScrew.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(BiggerScrew);

void BiggerScrew::initStage() {
    const Size win = Director::get().winSize();
    s1 = addPicture(this, "61-screw1.png", 0.15f * win.width, 0.4f * win.height);
    s2 = addPicture(this, "61-screw2.png", 0.44f * win.width, 0.4f * win.height);
    s3 = addPicture(this, "61-screw3.png", 0.8f * win.width, 0.4f * win.height);
}

bool BiggerScrew::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, s1));
    return false;
}
