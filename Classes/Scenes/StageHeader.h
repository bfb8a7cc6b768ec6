// The heads-up bar over every stage: IQ (whole part and two decimals), the time bar (which is the
// life value) with its shadow bar and the boy marker, the hint button, the pause button and its
// overlay, the stage number, "Hurry Up!" and the +10 pop-up. It runs the tick, a 0.1 s timer that
// drains life and IQ, shows the hint and "Hurry Up!" when time runs short and asks for the fail
// screen when life is gone. Its targeted delegate (priority -1) keeps the band above the
// instruction line whether the bar is shown or hidden; hidden (a checkpoint), it has no buttons.
// Nodes belong to the scene graph; the bar keeps its eleven actions and its own copy of the hint.
#pragma once

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/AlertViewDelegate.h"

#include <string>
#include <vector>

class PauseLayer;
class StageScene;

class StageHeader : public engine::Layer, public platform::AlertViewDelegate {
public:
    // The tick's thresholds and costs.
    static constexpr float kHintBelow = 40;
    static constexpr float kHurryBelow = 15;
    static constexpr double kLifeDrain = 0.15;
    static constexpr double kIqDrain = 0.004;
    static constexpr int kHintCost = 15;
    static constexpr float kTickInterval = 0.1f;
    static constexpr float kBandY = 265;
    static constexpr int kConfirmHintTag = 1;
    static constexpr int kHintTag = 2;

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // --- what the driver calls ---------------------------------------------------------------
    void startTimerUpdate();
    void stopTimerUpdate();
    bool isTimerUpdating() const;
    // The tick.
    void update(float dt) override;
    void updateLbls();
    void updateHeaderStageNum();
    void setHint(const std::string& hint) { hintStr_ = hint; }
    void showTimeShadow(float lifeBefore);
    void hideTimeShadow();
    void showAddIQ();

    // --- the bar's own steps -------------------------------------------------------------------
    void shadowDisappear(float dt);
    void showAddIQDisappear();
    void showHurryUp(float dt);
    void moveHurryUpBack();
    // The answer to one of the bar's two alerts.
    void alertView(platform::AlertView& alert, int buttonIndex) override;
    void alertAnswered(int tag, int buttonIndex);

    // --- properties ----------------------------------------------------------------------------
    engine::Sprite* hintBtn() const { return hintBtn_; }
    engine::ProgressBar* timeBar() const { return timeBar_; }
    PauseLayer* pauselayer() const { return pauselayer_; }
    bool isPausing() const { return isPausing_; }
    void setIsPausing(bool v) { isPausing_ = v; }
    bool isShadowing() const { return isShadowing_; }
    void setIsShadowing(bool v) { isShadowing_ = v; }

    // Read by the runner and the tests.
    engine::Label* iq() const { return iq_; }
    engine::Label* iqDecimal() const { return iqDecimal_; }
    engine::Label* stageNumLbl() const { return stageNumLbl_; }
    engine::Sprite* add() const { return add_; }
    engine::Sprite* boy() const { return boy_; }
    engine::Sprite* pause() const { return pause_; }
    engine::ProgressBar* timeBarShadow() const { return timeBarShadow_; }
    engine::Sprite* timeBarBorder() const { return timeBarBorder_; }
    engine::Label* hurryTTF() const { return hurryTTF_; }
    engine::Action* shake() const { return shake_.get(); }
    const std::string& hintStr() const { return hintStr_; }
    bool isHurryEnter() const { return isHurryEnter_; }
    bool isHurryShowing() const { return isHurryShowing_; }

    // The texts of the two IQ labels for an IQ value.
    static std::string iqWholeText(float iq);
    static std::string iqDecimalText(float iq);

private:
    StageScene* driver() const;
    void startHint();
    void showBarAlert(int tag, const std::string& title, const std::string& message,
                      std::vector<std::string> buttons);
    // Width of the border image: the bar's layout is measured along it.
    float borderWidth() const;

    engine::Label* iq_ = nullptr;
    engine::Label* iqDecimal_ = nullptr;
    engine::Label* stageNumLbl_ = nullptr;
    engine::Ptr<engine::Texture> add10_;
    engine::Sprite* add_ = nullptr;
    engine::Sprite* boy_ = nullptr;
    engine::Sprite* pause_ = nullptr;
    engine::Sprite* hintBtn_ = nullptr;
    engine::ProgressBar* timeBar_ = nullptr;
    engine::ProgressBar* timeBarShadow_ = nullptr;
    engine::Sprite* timeBarBorder_ = nullptr;
    PauseLayer* pauselayer_ = nullptr;
    engine::Ptr<engine::Action> hintScaleBig_, hintPause_, hintScaleSmall_, left_, right_, back_, shake_;
    engine::Label* hurryTTF_ = nullptr;
    engine::Ptr<engine::Action> move1_, ease_, move2_, moveback_;
    std::string hintStr_;
    bool isShadowing_ = false;
    bool isPausing_ = false;
    bool isHurryEnter_ = false;
    bool isHurryShowing_ = false;
};
