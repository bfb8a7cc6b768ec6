// Stage 44: "Ready for the next stage?" over a big "Next". Tapping it takes the player back to the
// stage before; the stage passes by itself after 5 s untouched (the engine's clock, so time spent
// paused does not count).
// Solve: wait 5 s. Wrong: a touch off "Next" (the wait goes on).
// The tap on "Next" is no wrong move: the progress steps back by two entries, onto the checkpoint
// before the previous stage, and the driver's pass then leaves that checkpoint (no IQ, no life)
// for the stage after it, the one played just before this. This relies on the stage's place in
// the order, second after a checkpoint.
// Images: none; the label.
#include "Stages/NextToGoBack.h"

#include "Data.h"
#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <cstdint>

using namespace engine;

REGISTER_STAGE(NextToGoBack);

void NextToGoBack::initStage() {
    const Size win = Director::get().winSize();
    nextLbl = mechanics::addLabel(this, "Next", 90, 0.5f * win.width, 0.45f * win.height);
    schedule(&NextToGoBack::onTimer, 5.0f);
}

void NextToGoBack::onTimer() { passAfterTimer(&NextToGoBack::onTimer); }

bool NextToGoBack::touchBegan(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, nextLbl)) {
        deductLife();
        return false;
    }
    unscheduleAllSelectors();
    Data& data = Data::get();
    data.setStageIdx(static_cast<int16_t>(data.stageIdx() - 2));
    data.setStageNum(static_cast<int16_t>(data.stageNum() - 2));
    pass();
    return false;
}
