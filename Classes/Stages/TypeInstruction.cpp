// Stage 55: the big text gives one order after another, and the player does exactly what it says,
// word for word: "Tap now.", "Tap here." (on the text), "Tap there." (anywhere but the text),
// "Tap later." (wait until it goes blank), a blank (any tap), "Tap not." (wait again), "Tap a lot."
// (six taps). Every tap clicks, a wrong one included, so a wrong tap sounds as a click and a buzz.
// Solve: a tap; a tap on the text; a tap off it; about 3 s without touching; a tap; about 3 s
// without touching; six taps. Wrong: off the text on "Tap here.", on it on "Tap there.", any tap
// while a wait runs. A tap on "Tap later." starts its countdown again; one on "Tap not." does not
// delay it. No wrong tap takes the player back a step.
// Images: none; one label.
#include "Stages/TypeInstruction.h"

#include "Stages/StageRegistry.h"
#include "Util.h"

using namespace engine;

REGISTER_STAGE(TypeInstruction);

namespace {
constexpr int32_t kTapsForALot = 6;
} // namespace

void TypeInstruction::initStage() {
    addOrderLabel("Tap now.");
    tapCount = 0;
}

void TypeInstruction::startWait() { schedule(&TypeInstruction::onTimer, kWaitInterval); }
void TypeInstruction::endWait() { unschedule(&TypeInstruction::onTimer); }

bool TypeInstruction::touchBegan(Touch* touch, const TouchEvent&) {
    click();
    const bool onLabel = Util::isSpriteTouchedWithTouch(touch, nextLbl);
    switch (currStep) {
    case 1:
        show("Tap here.");
        currStep = 2;
        break;
    case 2:
        if (!onLabel) {
            deductLife();
            break;
        }
        show("Tap there.");
        currStep = 3;
        break;
    case 3:
        if (onLabel) {
            deductLife();
            break;
        }
        show("Tap later.");
        startWait();
        currStep = 4;
        break;
    case 4: // too early: the countdown starts again (its timer keeps its phase)
        timeCount = kWaitCalls;
        deductLife();
        break;
    case 5:
        show("Tap not.");
        startWait();
        currStep = 6;
        break;
    case 6: // the countdown goes on
        deductLife();
        break;
    case 7:
        if (tapCount == kTapsForALot - 1) {
            pass();
            return false;
        }
        ++tapCount;
        break;
    }
    return false;
}

void TypeInstruction::onTimer(float) {
    if (!countDown()) return;
    if (currStep == 4) {
        show("");
        timeCount = kWaitCalls;
        endWait();
        currStep = 5;
    } else if (currStep == 6) {
        show("Tap a lot.");
        endWait();
        currStep = 7;
    }
}
