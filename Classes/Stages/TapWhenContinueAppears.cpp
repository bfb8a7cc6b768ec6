// Stage 39: "Tap continue when it shows". The big word in the middle changes every second,
// "Proceed", "Forward", "Next", "Go!", and round again, but it never says "continue": the one that
// shows is the word of the instruction line (the stage's own label under a blank of the line).
// Solve: lift a finger on "continue" (15 points of allowance). The word is white while a finger
// is on it. Wrong: a touch that begins off the word; it is still followed, so sliding onto the
// word and lifting there passes. Lifting or a cancel off the word does nothing more.
// Images: none; labels.
#include "Stages/TapWhenContinueAppears.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <cstddef>

using namespace engine;

REGISTER_STAGE(TapWhenContinueAppears);

namespace {
constexpr float kWordAllowance = 15;
constexpr const char* kDecoys[] = {"Proceed", "Forward", "Next", "Go!"};
constexpr int16_t kDecoyCount = 4;
} // namespace

void TapWhenContinueAppears::initStage() {
    const Size win = Director::get().winSize();
    textLbl = mechanics::addLabel(this, kDecoys[0], 90, 0.5f * win.width, 0.45f * win.height);
    continueLbl = mechanics::addInstructionWord(this, "continue", 178);
    textToDisplayIndex = 0;
    schedule(&TapWhenContinueAppears::onTimer, 1.0f);
}

void TapWhenContinueAppears::onTimer() {
    textToDisplayIndex = static_cast<int16_t>((textToDisplayIndex + 1) % kDecoyCount);
    textLbl->setString(kDecoys[static_cast<size_t>(textToDisplayIndex)]);
}

bool TapWhenContinueAppears::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, continueLbl, kWordAllowance))
        continueLbl->setColor(colors::white);
    else
        deductLife();
    return true;
}

void TapWhenContinueAppears::touchMoved(Touch* touch, const TouchEvent&) {
    continueLbl->setColor(Util::isSpriteTouchedWithTouch(touch, continueLbl, kWordAllowance)
                              ? colors::white
                              : mechanics::kInstructionColor);
}

void TapWhenContinueAppears::touchEnded(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, continueLbl, kWordAllowance)) return;
    continueLbl->setColor(mechanics::kInstructionColor);
    pass();
}

void TapWhenContinueAppears::touchCancelled(Touch*, const TouchEvent&) {
    continueLbl->setColor(mechanics::kInstructionColor);
}
