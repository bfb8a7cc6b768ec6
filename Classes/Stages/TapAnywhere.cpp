// Stage 9: "You may tap anywhere you like", and the only place that counts is the word "anywhere"
// in that very line (the stage's own label under a blank of the instruction line).
// Solve: put a finger down within 15 points of the word (it turns white) and lift it, wherever.
// Wrong: a touch that begins off the word, even if it then slides onto it. A cancelled touch on
// the word turns it back and passes nothing.
// Images: none; the word.
#include "Stages/TapAnywhere.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

using namespace engine;

REGISTER_STAGE(TapAnywhere);

namespace {
constexpr float kWordAllowance = 15;
} // namespace

void TapAnywhere::initStage() { elephantLbl = mechanics::addInstructionWord(this, "anywhere", 258); }

bool TapAnywhere::touchBegan(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, elephantLbl, kWordAllowance)) {
        deductLife();
        return false;
    }
    elephantLbl->setColor(colors::white);
    return true;
}

void TapAnywhere::touchEnded(Touch*, const TouchEvent&) {
    elephantLbl->setColor(mechanics::kInstructionColor);
    pass();
}

void TapAnywhere::touchCancelled(Touch*, const TouchEvent&) {
    elephantLbl->setColor(mechanics::kInstructionColor);
}
