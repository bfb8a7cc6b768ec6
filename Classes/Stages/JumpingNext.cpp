// Stage 70: tap to go on. The big "Next" jumps to the other half of the screen at every tap and
// is gone after the fifth; the way on is the word "next" of the instruction line (the stage's own
// label under a blank of the line).
// Solve: five taps on the jumping "Next", then a tap within 20 points of "next". Before that the
// word does nothing; a tap on neither is a wrong move, and so is any tap off the word afterwards.
// Images: none; labels.
#include "Stages/JumpingNext.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(JumpingNext);

namespace {
constexpr int32_t kJumps = 5;
constexpr float kWordAllowance = 20;

float roll(uint32_t n) { return static_cast<float>(mechanics::randomMod(n)); }
} // namespace

void JumpingNext::initStage() {
    const Size win = Director::get().winSize();
    nextLbl = addLabel(this, "Next", 72, 0.5f * win.width, 0.4f * win.height, mechanics::kInstructionColor);
    theNextInstrcution = mechanics::addInstructionWord(this, "next", 210);
    currStep = 0;
}

bool JumpingNext::touchBegan(Touch* touch, const TouchEvent&) {
    const bool onWord = Util::isSpriteTouchedWithTouch(touch, theNextInstrcution, kWordAllowance);
    if (currStep >= kJumps) {
        if (onWord)
            pass();
        else
            deductLife();
        return false;
    }
    if (Util::isSpriteTouchedWithTouch(touch, nextLbl)) {
        click();
        const Size win = Director::get().winSize();
        // The x is drawn before the y; from the middle the first jump goes right.
        const float x = nextLbl->position().x > 0.5f * win.width ? win.width * (0.01f * roll(30) + 0.15f)
                                                                 : win.width * (0.01f * roll(30) + 0.55f);
        const float y = 260 * (0.1f + 0.01f * roll(70));
        nextLbl->setPosition(x, y);
        ++currStep;
        if (currStep == kJumps) {
            removeChild(nextLbl, true);
            nextLbl = nullptr;
        }
    } else if (!onWord) {
        deductLife();
    }
    return false;
}
