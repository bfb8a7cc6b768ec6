// Stage 65: which one is lighter? The lighter is the pun; the feather is the lightest thing here.
// Solve: a tap on the feather (its unscaled image). Wrong: any other tap, the lighter included.
// Images: "71-baby.png", "71-feather.png", "71-lighter.png".
#include "Stages/WhoIsLighter.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(WhoIsLighter);

void WhoIsLighter::initStage() {
    const Size win = Director::get().winSize();
    s1 = addPicture(this, "71-baby.png", 0.2f * win.width, 0.4f * win.height, 0.7f);
    s2 = addPicture(this, "71-feather.png", 0.5f * win.width, 0.4f * win.height, 0.7f);
    s3 = addPicture(this, "71-lighter.png", 0.8f * win.width, 0.4f * win.height, 0.7f);
}

bool WhoIsLighter::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, s2));
    return false;
}
