// Stage 60: the big text gives one order after another, and the player does the opposite of each:
// "Tap later." (tap now), "Tap now." (wait until it goes blank), a blank (any tap), "Tap here."
// (anywhere but the text), "Tap there." (on the text), "Tap not." (tap), "Tap on top." (the lower
// half), "Tap on left side." (the right half). Every tap clicks, a wrong one included, so a wrong
// tap sounds as a click and a buzz.
// Solve: a tap; about 3 s without touching; a tap; a tap off the text; a tap on it; a tap; a tap
// below y 160; a tap at x 240 or more. Wrong: any tap while "Tap now." shows (its countdown
// starts again), on the text on "Tap here.", off it on "Tap there.", at y 160 or more on
// "Tap on top.", left of x 240 on "Tap on left side.". No wrong tap takes the player back a step.
// "Tap on left side." is too wide for the screen at full size and is drawn smaller; no step after
// it looks at the text's size.
// Images: none; one label.
#include "Stages/OppositeInstruction.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(OppositeInstruction);

namespace {
constexpr float kOrderSize = 72;
constexpr float kWaitInterval = 1.0f;
constexpr float kWaitCalls = 2.0f;
// Room kept on either side of an order, for the screen's frame and a little air.
constexpr float kSideRoom = 24;
} // namespace

void OppositeInstruction::initStage() {
    const Size win = Director::get().winSize();
    nextLbl = mechanics::addLabel(this, "", kOrderSize, 0.5f * win.width, 0.4f * win.height,
                                  mechanics::kInstructionColor);
    show("Tap later.");
    currStep = 1;
    timeCount = kWaitCalls;
}

// The order at full size, smaller only if it would not fit inside the screen's frame.
void OppositeInstruction::show(const std::string& text) {
    mechanics::setFittedString(nextLbl, text, kOrderSize, Director::get().winSize().width - 2 * kSideRoom);
}

bool OppositeInstruction::touchBegan(Touch* touch, const TouchEvent&) {
    click();
    const Size win = Director::get().winSize();
    const Point p = Util::locationFromTouch(touch);
    const bool onLabel = Util::isSpriteTouchedWithTouch(touch, nextLbl);
    switch (currStep) {
    case 1:
        show("Tap now.");
        schedule(&OppositeInstruction::onTimer, kWaitInterval);
        currStep = 2;
        break;
    case 2: // too early: the countdown starts again (its timer keeps its phase)
        timeCount = kWaitCalls;
        deductLife();
        break;
    case 3:
        show("Tap here.");
        currStep = 4;
        break;
    case 4:
        if (onLabel) {
            deductLife();
            break;
        }
        show("Tap there.");
        currStep = 5;
        break;
    case 5:
        if (!onLabel) {
            deductLife();
            break;
        }
        show("Tap not.");
        currStep = 6;
        break;
    case 6:
        show("Tap on top.");
        currStep = 7;
        break;
    case 7:
        if (!Rect{{0, 0}, {win.width, 0.5f * win.height}}.containsPoint(p)) {
            deductLife();
            break;
        }
        show("Tap on left side.");
        currStep = 8;
        break;
    default:
        if (!Rect{{0.5f * win.width, 0}, {0.5f * win.width, win.height}}.containsPoint(p)) {
            deductLife();
            break;
        }
        pass();
        return false;
    }
    return false;
}

void OppositeInstruction::onTimer(float) {
    timeCount -= 1;
    if (timeCount < 0 && currStep == 2) {
        show("");
        timeCount = kWaitCalls;
        unschedule(&OppositeInstruction::onTimer);
        currStep = 3;
    }
}
