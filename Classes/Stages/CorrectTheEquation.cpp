// Stage 58: "Correct the equation." over "1 + 1 = 2" with a stray "1" after it, so that it reads
// 1 + 1 = 21. Nothing in the sum is wrong: the stray 1 has to go, rubbed out with a finger. It
// fades as it is rubbed, is gone after 50 rubbing moves and the stage passes ten moves later.
// Solve: a finger put down on the stray 1 (within 20 points of it sideways, 30 up and down), then
// 60 moves within that same reach, in one stroke or several; a move that strays outside counts
// nothing, and the finger counts again when it comes back. Wrong: a touch that begins anywhere
// else, the rest of the equation included (it is not followed). Nothing restores the count, so a
// cancelled finger needs no clearing.
// Images: none; two labels.
#include "Stages/CorrectTheEquation.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(CorrectTheEquation);

namespace {
constexpr int16_t kRubStart = 50;
constexpr float kSize = 72;
constexpr float kReachX = 20, kReachY = 30;
} // namespace

void CorrectTheEquation::initStage() {
    const Size win = Director::get().winSize();
    equation = mechanics::addLabel(this, "1 + 1 = 2", kSize, 0.5f * win.width, 0.4f * win.height,
                                   mechanics::kInstructionColor);
    target = mechanics::addLabel(this, "1", kSize, 390, 0.4f * win.height, mechanics::kInstructionColor);
    numOfMoves = kRubStart;
}

bool CorrectTheEquation::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, target, kReachX, kReachY)) return true;
    deductLife();
    return false;
}

void CorrectTheEquation::touchMoved(Touch* touch, const TouchEvent&) {
    const bool onTarget = Util::isSpriteTouchedWithTouch(touch, target, kReachX, kReachY);
    if (mechanics::rubMove(numOfMoves, kRubStart, onTarget, target)) pass();
}
