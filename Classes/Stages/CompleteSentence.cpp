// Stage 68: "Complete the sentence!" The sentence below, "Do not come near here", lacks its mark,
// and the one it needs is the "!" of the instruction line itself: the stage lays it there as a word
// of its own that the finger can take.
// Solve: take the "!" (within 25 points) and drag it down to the sentence's end; the stage passes
// during the drag, as soon as the mark stands right of x 378 and below y 127.
// Wrong: a touch anywhere but on the "!", the sentence included. The mark stays where it is let go
// and can be taken again; a second finger on it takes it over. A cancelled drag simply ends: no
// state but the mark's place is kept. A mark left up in the bar's band cannot be taken again there;
// the time bar then ends the stage.
// Images: none; labels.
#include "Stages/CompleteSentence.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(CompleteSentence);

namespace {
constexpr float kMarkAllowance = 25;
// The sentence ends here: the mark must stand right of this x and below this y.
constexpr float kEndX = 378;
constexpr float kEndY = 127;
} // namespace

void CompleteSentence::initStage() {
    const Size win = Director::get().winSize();
    text = mechanics::addLabel(this, "Do not come near here", 32, 0.5f * win.width, 0.4f * win.height);
    fullstop = mechanics::addInstructionWord(this, "!", 360);
}

bool CompleteSentence::touchBegan(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, fullstop, kMarkAllowance)) {
        deductLife();
        return false;
    }
    mechanics::startDrag(touchOrigin, touch);
    return true;
}

void CompleteSentence::touchMoved(Touch* touch, const TouchEvent&) {
    mechanics::dragByDelta(fullstop, touchOrigin, touch);
    const Point at = fullstop->position();
    if (at.x > kEndX && at.y < kEndY) pass();
}
