// The first screen and the one every way back leads to: Play, options, credits, share and the IQ
// reached so far ("???" before the first Play). Play continues the game, or offers the reset on a
// finished one. Building a menu asks for a rating in the store when Data's rating rule says so.
// The menu keeps no state: everything it shows or decides comes from Data when built or touched.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "platform/AlertViewDelegate.h"

class MainMenu : public engine::Layer, public platform::AlertViewDelegate {
public:
    static constexpr int kRatingAlertTag = 1;

    static engine::Ptr<engine::Scene> scene();

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    void contiueToStageScene();
    // The rating prompt's answer: "Later" (0) or "Sure!!!" (1).
    void alertView(platform::AlertView& alert, int buttonIndex) override;

    // The label's text for the stored progress: "???" before the first Play, else the IQ "%.f".
    static std::string iqText(int checkptNum, float iq);

    // Read by the runner and the tests.
    engine::Sprite* postFB() const { return postFB_; }
    engine::Sprite* play() const { return play_; }
    engine::Sprite* credit() const { return credit_; }
    engine::Sprite* options() const { return options_; }
    engine::Label* iq() const { return iq_; }

private:
    void promptForRating();

    engine::Sprite* postFB_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* credit_ = nullptr;
    engine::Sprite* options_ = nullptr;
    engine::Label* iq_ = nullptr;
};
