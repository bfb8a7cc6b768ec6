// Stage 36: turn the phone upside down and the balls lie above the line.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class FourBallsUp : public Stage {
public:
    FourBallsUp() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    engine::Sprite* ball1 = nullptr;
    engine::Sprite* ball2 = nullptr;
    engine::Sprite* ball3 = nullptr;
    engine::Sprite* ball4 = nullptr;
    engine::Sprite* line = nullptr;
};
