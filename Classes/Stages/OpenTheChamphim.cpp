// Stage 76: a bottle of bubbly with its cork in. Shaken hard, it pops: the cork flies off the top
// right of the screen and the stage passes when it is gone.
// Solve: four readings above 1.1 g on any axis (one hard shake gives several); each clicks and
// the fourth clicks twice; the pass follows 2.0 s later, when the cork has flown, with no click.
// Wrong: a touch before the fourth shake; afterwards readings and touches do nothing.
// Images: "76-cork.png" (drawn under the bottle's neck), "76-champagne.png".
#include "Stages/OpenTheChamphim.h"

#include "StageScene.h"
#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(OpenTheChamphim);

namespace {
constexpr int32_t kShakesToPop = 4;
} // namespace

void OpenTheChamphim::initStage() {
    const Size win = Director::get().winSize();
    champhimCork = mechanics::addPicture(this, "76-cork.png", 0.265f * win.width, 0.4f * win.height);
    mechanics::addPicture(this, "76-champagne.png", 0.15f * win.width, 0.15f * win.height);
    shaking_count = 0;
    isPass = false;
}

void OpenTheChamphim::accelerometer(const Acceleration& a) {
    if (isPass || !mechanics::isShake(a)) return;
    click();
    if (++shaking_count < kShakesToPop) return;
    isPass = true;
    click();
    // The cork's flight ends in the driver's own pass, past the upper right corner. Paused, it
    // waits in the neck for the resume.
    const Size win = Director::get().winSize();
    Ptr<Action> flight = EaseExponentialOut::create(MoveTo::create(2.0f, {win.width, 1.75f * win.height}));
    if (StageScene* d = driver())
        champhimCork->runAction(Sequence::create({flight, CallFunc::create(d, &StageScene::playNextStage)}));
    else
        champhimCork->runAction(flight);
}

bool OpenTheChamphim::touchBegan(Touch*, const TouchEvent&) {
    if (!isPass) deductLife();
    return false;
}
