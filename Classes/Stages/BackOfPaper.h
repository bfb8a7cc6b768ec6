// Stage 48: turn the phone face down to read the back of the paper, then tap.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

class BackOfPaper : public Stage {
public:
    BackOfPaper() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    engine::Sprite* paper = nullptr;
    engine::Label* letterLbl = nullptr;
    engine::Label* passBtn = nullptr;
    // The last reading had the phone face down: the back shows, and a tap passes.
    bool showButton = false;
};
