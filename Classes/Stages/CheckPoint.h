// The checkpoint screen after each group of stages: the finger marker runs along the progress
// scale while its number counts up, the IQ counts up, the stars light, then the next button and
// the share icon appear. Next records the restart point and plays on; a tap elsewhere skips the
// reveal to its end. The driver creates it by name like a stage, while it has no parent.
// It owns its lit stars and the finger's two actions; every other node belongs to the scene graph.
#pragma once

#include "Stages/Stage.h"

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class CheckPoint : public Stage {
public:
    // The progress scale: stage numbers from x 0 to x 450 at the finger's height.
    static constexpr float kScaleLength = 450;
    static constexpr float kFingerY = 162;

    void initStage() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // One step of the reveal, and of each count-up (interval timers).
    void showValue();
    void setCurrStageNum(float dt);
    void setIqLabel(float dt);

    // How many stars an IQ earns at a stage number: IQ per stage over 1.5, rounded, held to 1..5.
    static int16_t starsFor(float iq, int16_t stageNum);

    // Read by the runner and the tests.
    engine::Sprite* finger() const { return finger_; }
    engine::Sprite* nextBtn() const { return nextBtn_; }
    engine::Sprite* yourIQ() const { return yourIQ_; }
    engine::Sprite* fbLogin() const { return fbLogin_; }
    const std::vector<engine::Ptr<engine::Sprite>>& on_stars() const { return on_stars_; }
    engine::Label* iq() const { return iq_; }
    engine::Label* currStage() const { return currStage_; }
    engine::Action* ease() const { return ease_.get(); }
    engine::Action* move() const { return move_.get(); }
    float rate() const { return rate_; }
    int16_t lastCheckPointValue() const { return lastCheckPointValue_; }
    int16_t currentStage() const { return currentStage_; }
    int16_t showCount() const { return showCount_; }
    int32_t iqCount() const { return iqCount_; }
    int16_t totalStarsToAward() const { return totalStarsToAward_; }

private:
    // x of a stage number on the scale.
    float scaleX(float stageNumber) const;
    void skipReveal();

    engine::Sprite* finger_ = nullptr;
    engine::Sprite* nextBtn_ = nullptr;
    engine::Sprite* yourIQ_ = nullptr;
    engine::Sprite* fbLogin_ = nullptr;
    std::vector<engine::Ptr<engine::Sprite>> on_stars_;
    engine::Label* iq_ = nullptr;
    engine::Label* currStage_ = nullptr;
    engine::Ptr<engine::Action> ease_;
    engine::Ptr<engine::Action> move_;
    float rate_ = 0;
    int16_t lastCheckPointValue_ = 0;
    int16_t currentStage_ = 0;
    int16_t showCount_ = 0;
    int32_t iqCount_ = 0;
    int16_t totalStarsToAward_ = 1;

    // The stage count the scale spans: the driver's last stage number (80 for a stored 0).
    int16_t scaleStages_ = 80;
};
