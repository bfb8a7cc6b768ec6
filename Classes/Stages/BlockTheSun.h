// Stage 33: lay the phone face down to shade the screen from the sun.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class BlockTheSun : public Stage {
public:
    BlockTheSun() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    engine::Sprite* umbrella = nullptr;
};
