// Stage 47: wait for the download, then tap OK. The download creeps up and stalls for good at
// 99 per cent, and its bar lies over a "Save to disk?" dialog, hiding the OK button.
// Solve: drag the bar's frame off the button (down by about 90 points), then tap OK; the bar
// jumps to 100 per cent and the stage passes 0.6 s later. OK passes before the stall as well,
// and a second OK tap within the 0.6 s starts the wait again.
// Wrong: a touch on neither the uncovered OK button (20 points of allowance beside it, 5 above and
// below) nor the frame (15 points): the cancel button, the text, empty space. The percentage
// stays where it stands while the bar moves. A lifted or cancelled finger simply stops dragging.
// Images: "download-bar-bg.png" (covers the OK button's grown area), "download-bar.png",
// "download-ok-btn.png", "download-cancel-btn.png".
#include "Stages/Downloading.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <string>

using namespace engine;

REGISTER_STAGE(Downloading);

namespace {
constexpr int16_t kStallAt = 99;
// Out of 100 draws a frame, this many or fewer add one per cent: 21 chances in 100.
constexpr uint32_t kStepAtMost = 20;
constexpr float kOkAllowanceX = 20;
constexpr float kOkAllowanceY = 5;
constexpr float kFrameAllowance = 15;
constexpr float kCompleteSeconds = 0.6f;
} // namespace

void Downloading::initStage() {
    const Size win = Director::get().winSize();
    const float y = 0.4f * win.height;
    Label* question = addChild(Label::create("Save to disk?", "Arial", 20));
    question->setColor(colors::black);
    question->setPosition(0.34f * win.width, y);
    mechanics::addPicture(this, "download-cancel-btn.png", 0.55f * win.width, y);
    okBtn = mechanics::addPicture(this, "download-ok-btn.png", 0.7f * win.width, y);
    progressBarBg = mechanics::addPicture(this, "download-bar-bg.png", 0.45f * win.width, y);
    progressBar = addChild(ProgressBar::create("download-bar.png"));
    progressBar->setPosition(213, 131);
    progressBar->setPercentage(0);
    percentageLbl = mechanics::addLabel(
        this, "0%", 32, progressBarBg->position().x + progressBarBg->contentSize().width / 2 + 30, y);
    percentage = 0;
    touchOrigin = {};
    scheduleUpdate();
}

void Downloading::update(float) {
    if (mechanics::randomMod(100) <= kStepAtMost) {
        ++percentage;
        percentageLbl->setString(std::to_string(percentage) + "%");
        progressBar->setPercentage(percentage);
    }
    if (percentage >= kStallAt) stopAllCallbacks();
}

bool Downloading::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, okBtn, kOkAllowanceX, kOkAllowanceY) &&
        !Util::isSpriteTouchedWithTouch(touch, progressBarBg)) {
        percentageLbl->setString("100%");
        progressBar->setPercentage(100);
        stopAllCallbacks();
        schedule(&Downloading::completeDownload, kCompleteSeconds);
        return false;
    }
    if (Util::isSpriteTouchedWithTouch(touch, progressBarBg, kFrameAllowance)) {
        mechanics::startDrag(touchOrigin, touch);
        return true;
    }
    deductLife();
    return false;
}

void Downloading::touchMoved(Touch* touch, const TouchEvent&) {
    const Point delta = mechanics::dragDelta(touchOrigin, touch);
    for (Node* node : {static_cast<Node*>(progressBarBg), static_cast<Node*>(progressBar)})
        node->setPosition(node->position() + delta);
}

void Downloading::completeDownload() {
    stopAllCallbacks();
    pass();
}

void Downloading::stopAllCallbacks() {
    unscheduleUpdate();
    unscheduleAllSelectors();
}
