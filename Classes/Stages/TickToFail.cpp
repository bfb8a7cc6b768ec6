// Stage 30: tap the sign that means fail. The tick looks like the answer to pick, but the sign
// that means fail is the cross.
// Solve: a tap on the cross. Wrong: any other tap, the tick included.
// Images: "41-tick.png", "41-cross.png".
#include "Stages/TickToFail.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(TickToFail);

void TickToFail::initStage() {
    const Size win = Director::get().winSize();
    tick = addPicture(this, "41-tick.png", 0.75f * win.width, 0.4f * win.height);
    cross = addPicture(this, "41-cross.png", 0.25f * win.width, 0.4f * win.height);
}

bool TickToFail::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, cross));
    return false;
}
