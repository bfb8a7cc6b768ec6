// Stage 79: how many bananas? The bunch looks like one thing, but every banana counts: 6.
// Solve: " + " six times, then done.
// Wrong: any other touch (done at another count, the picture, the number, empty space); each puts
// the counter back to 0.
// Images: "75-bananas.png", "done-btn.png".
#include "Stages/NumOfBanana.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;
using mechanics::kInstructionColor;

REGISTER_STAGE(NumOfBanana);

namespace {
constexpr int16_t kAnswer = 6;
constexpr float kCounterSize = 72;
} // namespace

void NumOfBanana::initStage() {
    const Size win = Director::get().winSize();
    banana = addPicture(this, "75-bananas.png", 0.3f * win.width, 0.4f * win.height);
    ok = addPicture(this, "done-btn.png", 0.65f * win.width, 0.19f * win.height);
    minus = addLabel(this, " - ", kCounterSize, 0.5f * win.width, 0.45f * win.height, kInstructionColor);
    number = addLabel(this, "0", kCounterSize, 0.65f * win.width, 0.45f * win.height, kInstructionColor);
    add = addLabel(this, " + ", kCounterSize, 0.8f * win.width, 0.45f * win.height, kInstructionColor);
    num = 0;
}

bool NumOfBanana::touchBegan(Touch* touch, const TouchEvent&) {
    switch (mechanics::numberCounterTouch(touch, add, minus, ok, number, num, kAnswer)) {
    case mechanics::CounterTouch::Stepped: break;
    case mechanics::CounterTouch::Right: pass(); break;
    case mechanics::CounterTouch::Missed:
        mechanics::resetNumberCounter(number, num);
        deductLife();
        break;
    }
    return false;
}
