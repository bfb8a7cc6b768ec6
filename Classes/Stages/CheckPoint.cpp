// The checkpoint screen: layout, the timed reveal, the two count-ups, the skip and the next button.
// Reveal, from entering the running scene: 0.1 s nothing, 0.2 s the timer turns to 0.5 s, 0.7 s the
// finger moves and its number counts, 1.2 s the caption, 1.7 s the IQ counts, 2.2 s next and share.
// Values from a partly written store (no stages, stage number 0) never reach a division by zero or
// an integer conversion of a NaN or an infinity; the screen falls back to the game's 80 stages.
#include "Stages/CheckPoint.h"

#include "Data.h"
#include "NodeBuilders.h"
#include "StageScene.h"
#include "Stages/StageRegistry.h"
#include "Util.h"
#include "WholeNumber.h"
#include "ZuboAppDelegate.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace engine;
using builders::addLabel;
using builders::addPicture;

REGISTER_STAGE(CheckPoint);

namespace {

constexpr float kMoveSeconds = 0.8f;

// The whole number a label shows, as the count-up reads it back (0 for anything else).
long shownNumber(const Label* label) {
    const std::string& s = label->string();
    long value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

} // namespace

int16_t CheckPoint::starsFor(float iq, int16_t stageNum) {
    const double perStage = static_cast<double>(iq / static_cast<float>(stageNum));
    const double stars = std::round(perStage / 1.5);
    // NOTE: a stage number of 0 gives an infinity or a NaN here; both are settled in double.
    if (std::isnan(stars) || stars < 1) return 1;
    if (stars > 5) return 5;
    return static_cast<int16_t>(stars);
}

float CheckPoint::scaleX(float stageNumber) const {
    return stageNumber * kScaleLength / static_cast<float>(scaleStages_);
}

void CheckPoint::initStage() {
    const Size win = Director::get().winSize();
    const float W = win.width, H = win.height;
    Data& data = Data::get();

    // The driver has said once what it makes of a stored count outside 1..80.
    scaleStages_ = StageScene::lastStageNum();

    currentStage_ = data.stageNum();

    addPicture(this, "checkpoint-bg.jpg", 0.5f * W, 0.5f * H);

    if (data.failToStageIdx() != 0) addLabel(this, "0", 12, 0.03f * W, 0.38f * H);
    if (currentStage_ != scaleStages_)
        addLabel(this, WholeNumber::integer(scaleStages_), 12, 0.97f * W, 0.38f * H);

    nextBtn_ = addPicture(this, "checkpoint-next-btn.png", 0.85f * W, 0.1f * H);
    nextBtn_->setVisible(false);

    yourIQ_ = addPicture(this, "checkpoint-your-iq-text.png", 0.37f * W, 0.19f * H);
    yourIQ_->setVisible(false);

    iq_ = addLabel(this, "0", 48, 0.5f * W, 0.23f * H);
    iq_->setVisible(false);

    lastCheckPointValue_ = static_cast<int16_t>(data.failToStageNum() - 1);

    finger_ = addPicture(this, "checkpoint-finger.png", scaleX(lastCheckPointValue_), kFingerY);

    // Hangs at the finger's lower right, in the finger's own space, so it moves with it.
    currStage_ = addLabel(finger_, WholeNumber::integer(lastCheckPointValue_), 12,
                          finger_->contentSize().width - 10, -10);

    rate_ = static_cast<float>(currentStage_) / static_cast<float>(scaleStages_);

    totalStarsToAward_ = starsFor(data.iq(), data.stageNum());

    on_stars_.clear();
    for (int i = 0; i < 5; ++i) {
        const Point at{150 + (W - 300) * static_cast<float>(i + 1) / 6, 0.1f * H};
        addPicture(this, "star-off.png", at.x, at.y);
        if (i < totalStarsToAward_) {
            Sprite* lit = addPicture(this, "star-on.png", at.x, at.y);
            lit->setVisible(false);
            on_stars_.push_back(lit);
        }
    }

    fbLogin_ = addPicture(this, "facebook-icon.png", 0.85f * W, 0.25f * H, 0.01f);
    fbLogin_->setVisible(false);

    move_ = MoveTo::create(kMoveSeconds, {rate_ * kScaleLength, kFingerY});
    ease_ = EaseOut::create(move_, 0.3f);

    showCount_ = 0;
    iqCount_ = 0;
    schedule(&CheckPoint::showValue, 0.1f);
}

void CheckPoint::registerWithTouchDispatcher() { addTargetedDelegate(1, true); }

void CheckPoint::showValue() {
    switch (showCount_) {
    case 0: break;
    case 1:
        // A fresh timer: its first call comes a full 0.5 s later.
        unschedule(&CheckPoint::showValue);
        schedule(&CheckPoint::showValue, 0.5f);
        break;
    case 2:
        finger_->runAction(ease_);
        schedule(&CheckPoint::setCurrStageNum, 0.005f);
        break;
    case 3: yourIQ_->setVisible(true); break;
    case 4:
        iq_->setVisible(true);
        schedule(&CheckPoint::setIqLabel, 0.008f);
        break;
    case 5:
        nextBtn_->setVisible(true);
        fbLogin_->setVisible(true);
        fbLogin_->runAction(Sequence::create({ScaleTo::create(0.15f, 1.5f), ScaleTo::create(0.15f, 1.0f)}));
        break;
    default: unschedule(&CheckPoint::showValue); break;
    }
    ++showCount_;
}

void CheckPoint::setCurrStageNum(float) {
    if (shownNumber(currStage_) == currentStage_) {
        currStage_->setString(WholeNumber::integer(currentStage_));
        unschedule(&CheckPoint::setCurrStageNum);
        return;
    }
    // Follows the clock of the finger's move, not its easing. The move's elapsed time can pass
    // 0.8 s by a frame; capped at 1 so a long last frame still lands on the current stage.
    const float t = std::min(1.0f, static_cast<float>(static_cast<double>(ease_->elapsed()) / kMoveSeconds));
    const float v = static_cast<float>(lastCheckPointValue_) +
                    static_cast<float>(currentStage_ - lastCheckPointValue_) * t;
    currStage_->setString(WholeNumber::rounded(v));
}

void CheckPoint::setIqLabel(float) {
    const float iqValue = Data::get().iq();
    if (iqCount_ < std::numeric_limits<int32_t>::max() && static_cast<float>(iqCount_) < iqValue) {
        const float share = iqValue / static_cast<float>(totalStarsToAward_);
        const float k = std::trunc(static_cast<float>(iqCount_ + 1) / share);
        // Compared as a float first: a tiny IQ makes k infinite, which no integer can hold.
        if (k >= 0 && k < static_cast<float>(on_stars_.size()))
            on_stars_[static_cast<size_t>(k)]->setVisible(true);
        iq_->setString(WholeNumber::integer(iqCount_));
        ++iqCount_;
    } else {
        iq_->setString(WholeNumber::rounded(iqValue));
        unschedule(&CheckPoint::setIqLabel);
    }
}

void CheckPoint::skipReveal() {
    unschedule(&CheckPoint::showValue);
    unschedule(&CheckPoint::setCurrStageNum);
    unschedule(&CheckPoint::setIqLabel);
    // A move already running goes on to this same place.
    finger_->setPosition(rate_ * kScaleLength, kFingerY);
    currStage_->setString(WholeNumber::integer(currentStage_));
    iq_->setString(WholeNumber::rounded(Data::get().iq()));
    yourIQ_->setVisible(true);
    iq_->setVisible(true);
    for (const Ptr<Sprite>& star : on_stars_) star->setVisible(true);
    nextBtn_->setVisible(true);
    fbLogin_->setScale(1.0f);
    fbLogin_->setVisible(true);
}

bool CheckPoint::touchBegan(Touch* touch, const TouchEvent&) {
    if (nextBtn_->isVisible() && Util::isSpriteTouchedWithTouch(touch, nextBtn_, 30, 10)) {
        click();
        Data& data = Data::get();
        data.setFailToStageIdx(static_cast<int16_t>(data.stageIdx() + 1));
        data.setFailToStageNum(static_cast<int16_t>(data.stageNum() + 1));
        // Removes this screen; the engine keeps it alive until this handler returns.
        playNextStage();
    } else if (fbLogin_->isVisible() && Util::isSpriteTouchedWithTouch(touch, fbLogin_, 20)) {
        if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->showFaceBookDialog();
    } else {
        skipReveal();
    }
    return true;
}
