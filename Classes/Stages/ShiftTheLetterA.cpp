// Stage 72: press Shift and A for a big A. The key A lies on the screen and can be dragged about,
// which leads nowhere; the Shift key is the word " Shift " of the instruction line itself.
// Solve: one finger on the key and one on the word (10 points beside each count), in either
// order, with exactly two fingers on the screen. Fingers already down count as well as the one
// that lands, even a finger on the word's upper part that the bar holds. Wrong: a landing while no
// finger on the screen is on the key or the word, once per event. A finger on the key drags it;
// a cancelled finger no longer does.
// Images: "73-keyboardA.png"; the instruction word " Shift ".
#include "Stages/ShiftTheLetterA.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(ShiftTheLetterA);

namespace {
constexpr float kAllowance = 10;
} // namespace

void ShiftTheLetterA::initStage() {
    const Size win = Director::get().winSize();
    letter = mechanics::addPicture(this, "73-keyboardA.png", 0.5f * win.width, 0.4f * win.height);
    shiftLbl = mechanics::addInstructionWord(this, " Shift ", 170);
    canMove = false;
}

void ShiftTheLetterA::touchesBegan(const TouchSet&, const TouchEvent& event) {
    bool key = false, word = false;
    for (const Touch* touch : event.allTouches()) {
        if (Util::isSpriteTouchedWithTouch(touch, letter, kAllowance)) {
            key = true;
            mechanics::startDrag(touchOrigin, touch);
            canMove = true;
        } else if (Util::isSpriteTouchedWithTouch(touch, shiftLbl, kAllowance)) {
            word = true;
        }
    }
    if (key && word && event.allTouches().size() == 2)
        pass();
    else if (!key && !word)
        deductLife();
}

void ShiftTheLetterA::touchesMoved(const TouchSet&, const TouchEvent& event) {
    if (!canMove) return;
    for (const Touch* touch : event.allTouches()) {
        if (Util::isSpriteTouchedWithTouch(touch, letter)) {
            mechanics::dragByDelta(letter, touchOrigin, touch);
            return;
        }
    }
}

// The ending fingers count at their last points: lifting the finger on the key leaves it
// draggable until the next end with no finger on it.
void ShiftTheLetterA::touchesEnded(const TouchSet&, const TouchEvent& event) {
    canMove = mechanics::countTouchesOn(event.allTouches(), letter) > 0;
}

void ShiftTheLetterA::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
    canMove = mechanics::countTouchesOn(mechanics::touchesExcept(event.allTouches(), touches), letter) > 0;
}
