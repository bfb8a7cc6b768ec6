// Stage 53: "Hide the elephant!" beside a curtain and a sheet of paper, which do not help: the
// elephant is small, and a finger laid on it hides it.
// Solve: press on the elephant (its image unscaled, 2.5 times what is drawn, plus 10 points) and
// keep the finger down. The first hold passes at the fifth tick of a 0.1 s countdown from 0.3;
// once any finger has lifted, a hold counts down from 2.0 and passes at the 21st tick.
// Wrong: a touch that begins off the elephant; every move of a held finger that is off it (the
// countdown goes on). Lifting or cancelling any held finger stops the countdown, even while
// another finger still covers the elephant.
// Images: "45-curtain.png", "42-elephant.png", "45-paper.png".
#include "Stages/HideTheElephant.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(HideTheElephant);

namespace {
constexpr float kElephantAllowance = 10;
constexpr float kTick = 0.1f;
// The countdown of every hold after a lift.
constexpr float kHoldAgain = 2.0f;
} // namespace

void HideTheElephant::initStage() {
    const Size win = Director::get().winSize();
    curtain = mechanics::addPicture(this, "45-curtain.png", 0.2f * win.width, 0.4f * win.height, 0.7f);
    elephant = mechanics::addPicture(this, "42-elephant.png", 0.5f * win.width, 0.4f * win.height, 0.4f);
    paper = mechanics::addPicture(this, "45-paper.png", 0.8f * win.width, 0.4f * win.height, 0.7f);
    time_count = 0.3f;
}

bool HideTheElephant::touchBegan(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, elephant, kElephantAllowance)) {
        deductLife();
        return false;
    }
    // A second finger while the countdown runs schedules it again, which keeps its clock.
    schedule(&HideTheElephant::checkTime, kTick);
    return true;
}

void HideTheElephant::touchMoved(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, elephant, kElephantAllowance)) deductLife();
}

void HideTheElephant::touchEnded(Touch*, const TouchEvent&) {
    unschedule(&HideTheElephant::checkTime);
    time_count = kHoldAgain;
}

void HideTheElephant::touchCancelled(Touch* touch, const TouchEvent& event) { touchEnded(touch, event); }

void HideTheElephant::checkTime() {
    if (time_count < 0) {
        passAfterTimer(&HideTheElephant::checkTime);
        return;
    }
    time_count -= kTick;
}
