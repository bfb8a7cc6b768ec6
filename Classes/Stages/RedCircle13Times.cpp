// Stage 10: tap the circle exactly 13 times, then press done. The count beside the circle drops
// by two at the eighth tap, so it reads -1 after the thirteenth: trusting it to 0 means 12 taps.
// Solve: 13 taps on "red-circle.png", then "done-btn.png" (10 points of allowance).
// Wrong: done after 12 or fewer, or 14 or more taps; the stage then hides its nodes, says why on
// the instruction line and waits for a touch anywhere, which starts it again (free of charge).
// A touch off the circle and off the done button costs nothing.
// Images: "red-circle.png", "done-btn.png".
#include "Stages/RedCircle13Times.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <string>

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(RedCircle13Times);

namespace {
// Equal to the stage table's text for this entry, so a retry reads like the first attempt.
constexpr const char* kInstruction = "Tap the circle exactly 13 times!\n(It's tricky, be careful!)";
constexpr int16_t kRightCount = 13;
// The tap at which the count skips a number.
constexpr int16_t kSkipAt = 8;
} // namespace

void RedCircle13Times::initStage() {
    const Size win = Director::get().winSize();
    circle = addPicture(this, "red-circle.png", 0.3f * win.width, 0.4f * win.height);
    doneBtn = addPicture(this, "done-btn.png", 0.7f * win.width, 0.35f * win.height);
    countLbl = addLabel(this, "13", 60, 0.7f * win.width, 0.55f * win.height);
    // Without a parent yet, its instruction reaches nobody: the table's text stays.
    runStage();
}

void RedCircle13Times::runStage() {
    setInstruction(kInstruction);
    numOfClicks = 0;
    numOfClicksToDisplay = kRightCount;
    toRetry = false;
    circle->setVisible(true);
    countLbl->setVisible(true);
    doneBtn->setVisible(true);
    countLbl->setString(std::to_string(numOfClicksToDisplay));
}

bool RedCircle13Times::touchBegan(Touch* touch, const TouchEvent&) {
    if (toRetry) {
        runStage();
    } else if (Util::isSpriteTouchedWithTouch(touch, circle)) {
        click();
        ++numOfClicks;
        numOfClicksToDisplay -= (numOfClicks == kSkipAt) ? 2 : 1;
        countLbl->setString(std::to_string(numOfClicksToDisplay));
    } else if (Util::isSpriteTouchedWithTouch(touch, doneBtn, 10)) {
        doneBtnPressed();
    }
    return false;
}

void RedCircle13Times::doneBtnPressed() {
    if (numOfClicks == kRightCount) {
        pass();
        return;
    }
    setInstruction(numOfClicks < kRightCount ? "Failed, too few taps.\nTap screen to retry."
                                             : "Failed, too many taps.\nTap screen to retry.");
    countLbl->setVisible(false);
    circle->setVisible(false);
    doneBtn->setVisible(false);
    deductLife();
    toRetry = true;
}
