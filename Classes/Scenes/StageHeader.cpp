// The heads-up bar: layout, the tick, the hint flow, the shadow bar, "Hurry Up!" and the pop-up.
// Every number of the bar is a 32-bit float; the tick's drains are computed in double from the
// stored float and stored back as float, exactly as the game has always done, so the thresholds
// fall on the same ticks (hint at tick 401, "Hurry Up!" at 568, fail at 668 from a full bar).
#include "Scenes/StageHeader.h"

#include "PicturePrefetch.h"

#include "Data.h"
#include "Scenes/PauseLayer.h"
#include "StageScene.h"
#include "Util.h"
#include "ZuboAppDelegate.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "platform/AlertView.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr Color3B kBlack{0, 0, 0};
const char* const kFont = engine::kGameFont;

// A fraction of the window, computed in double and kept as a float.
float frac(double f, float length) { return static_cast<float>(f * static_cast<double>(length)); }

} // namespace

StageScene* StageHeader::driver() const { return dynamic_cast<StageScene*>(parent()); }

float StageHeader::borderWidth() const { return timeBarBorder_ ? timeBarBorder_->contentSize().width : 0; }

bool StageHeader::init() {
    if (!Layer::init()) return false;
    const Size win = Director::get().winSize();
    Data& data = Data::get();
    const float barY = frac(0.92, win.height);
    const float lifeShown = data.life() > 0 ? data.life() : 0;

    iq_ = addChild(Label::create("", kFont, 24));
    iq_->setColor(kBlack);
    iq_->setAnchorPoint({1, 0.5f});
    iq_->setPosition(90, frac(0.91, win.height));

    iqDecimal_ = addChild(Label::create("", kFont, 12));
    iqDecimal_->setColor(kBlack);
    iqDecimal_->setAnchorPoint({0, 0.5f});
    iqDecimal_->setPosition(89, iq_->position().y - 3.8f);

    pause_ = addChild(Sprite::create("header-pause-btn.png"));
    pause_->setPosition(frac(0.95, win.width), barY);

    timeBarShadow_ = addChild(ProgressBar::create("header-bar-1.png"));
    timeBarShadow_->setPosition(frac(0.55, win.width), barY);
    timeBarShadow_->setPercentage(lifeShown);
    timeBarShadow_->setVisible(false);

    timeBar_ = addChild(ProgressBar::create("header-bar-2.png"));
    timeBar_->setPosition(timeBarShadow_->position());
    timeBar_->setPercentage(lifeShown);

    timeBarBorder_ = addChild(Sprite::create("header-bar-3.png"));
    timeBarBorder_->setPosition(timeBarShadow_->position());
    const float b = borderWidth();

    stageNumLbl_ = addChild(Label::create("", kFont, 16));
    stageNumLbl_->setColor(kBlack);
    stageNumLbl_->setPosition(frac(0.09, win.width), frac(0.03, win.height));
    updateHeaderStageNum();

    isShadowing_ = false;
    isPausing_ = false;
    isHurryEnter_ = false;
    isHurryShowing_ = false;

    hintScaleBig_ = ScaleTo::create(0.1f, 1.5f);
    hintPause_ = MoveBy::create(0.3f, {0, 0});
    hintScaleSmall_ = ScaleTo::create(0.1f, 1.0f);
    right_ = RotateTo::create(0.1f, 5);
    left_ = RotateTo::create(0.1f, -5);
    back_ = RotateTo::create(0.1f, 0);
    shake_ = Sequence::create(
        {hintScaleBig_, hintPause_, hintScaleSmall_, right_, left_, back_, right_, left_, back_});
    move1_ = MoveTo::create(1.0f, {b / 2, 13});
    ease_ = EaseElasticOut::create(move1_, 0.3f);
    move2_ = MoveTo::create(0.3f, {b - 30, 13});
    moveback_ = Sequence::create({move2_, CallFunc::create(this, &StageHeader::moveHurryUpBack)});

    // The tick exists from the start and begins to run when the bar enters the running scene.
    startTimerUpdate();

    hurryTTF_ = timeBarBorder_->addChild(Label::create("Hurry Up!", kFont, 18));
    hurryTTF_->setColor(kBlack);
    hurryTTF_->setVisible(false);

    hintBtn_ = addChild(Sprite::create("header-solution-btn.png"));
    hintBtn_->setPosition(timeBar_->position().x + b / 2 - 25, barY);
    hintBtn_->setVisible(false);

    boy_ = timeBarBorder_->addChild(Sprite::create("header-bar-boy.png"));

    add10_ = Director::get().textureCache().addImage("stage-bonus-10.png");
    add_ = addChild(Sprite::create("stage-bonus-10.png"));
    add_->setVisible(false);

    pauselayer_ = addChild(engine::create<PauseLayer>());
    pauselayer_->setPosition(0, 0);
    pauselayer_->setVisible(false);

    // The IQ labels stay empty until the driver's first updateLbls; the boy starts where the
    // time bar's percentage puts him.
    boy_->setPosition((b - 20) * timeBar_->percentage() / 100 + 15, 10);
    setTouchEnabled(true);
    return true;
}

void StageHeader::registerWithTouchDispatcher() { addTargetedDelegate(-1, true); }

// --- the tick ------------------------------------------------------------------------------------

void StageHeader::startTimerUpdate() { schedule(&StageHeader::update, kTickInterval); }
void StageHeader::stopTimerUpdate() { unschedule(&StageHeader::update); }
bool StageHeader::isTimerUpdating() const { return isScheduled(&StageHeader::update); }

void StageHeader::update(float) {
    Data& data = Data::get();
    // The decisions use the percentage the previous tick (or the driver) left on the bar.
    const float p = timeBar_->percentage();
    if (p > 0) {
        if (p < kHintBelow && !hintBtn_->isVisible()) {
            hintBtn_->setVisible(true);
            hintBtn_->runAction(shake_);
        } else if (p >= kHintBelow && hintBtn_->isVisible()) {
            hintBtn_->setVisible(false);
        }
        if (p < kHurryBelow && !isHurryShowing_) {
            isHurryShowing_ = true;
            schedule(&StageHeader::showHurryUp, 1.5f);
        } else if (p > kHurryBelow) {
            isHurryShowing_ = false;
            unschedule(&StageHeader::showHurryUp);
            moveHurryUpBack();
        }
    }
    if (data.life() > 0) {
        hintBtn_->setVisible(p < kHintBelow);
        float iqNow = static_cast<float>(static_cast<double>(data.iq()) - kIqDrain);
        if (iqNow < 0) iqNow = 0;
        data.setIq(iqNow);
        data.setLife(static_cast<float>(static_cast<double>(data.life()) - kLifeDrain));
        updateLbls();
        return;
    }
    data.setLife(0);
    stopTimerUpdate();
    // A scene already on its way to another screen asks for no fail screen on top of it.
    if (StageScene* d = driver(); d && d->isLeaving()) return;
    // The driver first learns that its scene is leaving (it ignores the outgoing stage's reports
    // from here on), then the fail screen copies the restart point, then the driver resets life.
    StageScene* d = driver();
    if (d) d->willLeave();
    if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoFailScreen();
    if (d) d->reSetStage();
}

// --- labels --------------------------------------------------------------------------------------

std::string StageHeader::iqWholeText(float iq) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "IQ: %d", static_cast<int>(iq));
    return buf;
}

std::string StageHeader::iqDecimalText(float iq) {
    const int whole = static_cast<int>(iq);
    const float fraction = iq - static_cast<float>(whole);
    const int d = static_cast<int>(static_cast<double>(fraction) * 100.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, ".%s%d", d < 10 ? "0" : "", d);
    return buf;
}

void StageHeader::updateLbls() {
    const Data& data = Data::get();
    iq_->setString(iqWholeText(data.iq()));
    iqDecimal_->setString(iqDecimalText(data.iq()));
    timeBar_->setPercentage(data.life() > 0 ? data.life() : 0);
    const float q = timeBar_->percentage();
    boy_->setPosition((borderWidth() - 20) * q / 100 + 15, 10);
}

void StageHeader::updateHeaderStageNum() {
    const Data& data = Data::get();
    char buf[48];
    std::snprintf(buf, sizeof buf, "Stage %d/%d", data.stageNum(), data.maxNumOfStages());
    stageNumLbl_->setString(buf);
}

// --- touch and the hint --------------------------------------------------------------------------

bool StageHeader::touchBegan(Touch* touch, const TouchEvent&) {
    if (isPausing_) return true;
    // Hidden on a checkpoint, the bar has no buttons: only its band stays its own.
    if (!isVisible()) return Util::locationFromTouch(touch).y > kBandY;
    if (hintBtn_->isVisible() && Util::isSpriteTouchedWithTouch(touch, hintBtn_)) {
        startHint();
        return true;
    }
    if (Util::isSpriteTouchedWithTouch(touch, pause_, 20)) {
        pauselayer_->setVisible(true);
        // The menu is one tap away now, and only from here.
        PicturePrefetch::classes({"MainMenu"});
        if (StageScene* d = driver()) d->pause();
        return true;
    }
    return Util::locationFromTouch(touch).y > kBandY;
}

void StageHeader::startHint() {
    StageScene::playSoundEffect("click.caf");
    char message[96];
    std::snprintf(message, sizeof message, "Use of hint will deduct %d IQ points.\nConfirm?", kHintCost);
    showBarAlert(kConfirmHintTag, "Confirm to use hint?", message, {"No", "Yes"});
    if (StageScene* d = driver()) d->pause();
}

void StageHeader::showBarAlert(int tag, const std::string& title, const std::string& message,
                               std::vector<std::string> buttons) {
    platform::AlertView alert(title, message, this, std::move(buttons));
    alert.setTag(tag);
    alert.show();
}

void StageHeader::alertView(platform::AlertView& alert, int buttonIndex) {
    alertAnswered(alert.tag(), buttonIndex);
}

void StageHeader::alertAnswered(int tag, int buttonIndex) {
    // Answered after the scene began to leave (the hint and the menu pressed in one touch): the
    // slide has begun, so neither the hint nor a resume has anything left to act on.
    if (StageScene* d = driver(); d && d->isLeaving()) return;
    if (tag == kConfirmHintTag && buttonIndex == 1) {
        showBarAlert(kHintTag, "HINT:", hintStr_, {"Okay"});
        Data& data = Data::get();
        float iqNow = data.iq() - static_cast<float>(kHintCost);
        if (iqNow < 0) iqNow = 0;
        data.setIq(iqNow);
        return;
    }
    if (StageScene* d = driver()) d->resume();
}

// --- shadow bar ----------------------------------------------------------------------------------

void StageHeader::showTimeShadow(float lifeBefore) {
    unschedule(&StageHeader::shadowDisappear);
    isShadowing_ = true;
    timeBarShadow_->setPercentage(lifeBefore > 0 ? lifeBefore : 0);
    timeBarShadow_->setVisible(true);
    schedule(&StageHeader::shadowDisappear, 0.1f);
}

void StageHeader::shadowDisappear(float dt) {
    if (!isShadowing_) {
        unschedule(&StageHeader::shadowDisappear);
        return;
    }
    if (timeBarShadow_->percentage() > timeBar_->percentage()) {
        float v = timeBarShadow_->percentage() - 10 * dt;
        if (v < 0) v = 0;
        timeBarShadow_->setPercentage(v);
        return;
    }
    timeBarShadow_->setVisible(false);
    isShadowing_ = false;
    unschedule(&StageHeader::shadowDisappear);
}

void StageHeader::hideTimeShadow() {
    timeBarShadow_->setVisible(false);
    unschedule(&StageHeader::shadowDisappear);
}

// --- "Hurry Up!" ---------------------------------------------------------------------------------

void StageHeader::showHurryUp(float) {
    hurryTTF_->setVisible(true);
    if (isHurryEnter_) {
        hurryTTF_->runAction(moveback_);
        isHurryEnter_ = false;
    } else {
        hurryTTF_->setPosition(boy_->position().x + 30, boy_->position().y + 3);
        hurryTTF_->runAction(ease_);
        isHurryEnter_ = true;
    }
}

void StageHeader::moveHurryUpBack() {
    hurryTTF_->setVisible(false);
    isHurryEnter_ = false;
}

// --- bonus pop-up --------------------------------------------------------------------------------

void StageHeader::showAddIQ() {
    add_->stopAllActions();
    if (add10_) add_->setTexture(add10_);
    const Point at{iq_->position().x - 20, iq_->position().y - 60};
    add_->setPosition(at);
    add_->setScale(0.01f);
    add_->setVisible(true);
    add_->runAction(Sequence::create({ScaleTo::create(0.1f, 1.0f), ScaleBy::create(0.2f, 1.0f),
                                      ScaleTo::create(0.1f, 0.5f), ScaleTo::create(0.1f, 1.0f),
                                      ScaleTo::create(0.1f, 0.5f), MoveTo::create(0.3f, {at.x, at.y + 50}),
                                      CallFunc::create(this, &StageHeader::showAddIQDisappear)}));
}

void StageHeader::showAddIQDisappear() { add_->setVisible(false); }
