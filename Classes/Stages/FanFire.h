// Stage 69: swing the phone to fan the fire out.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class FanFire : public Stage {
public:
    FanFire() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    engine::Sprite* fire = nullptr;
    // Swings still needed.
    int16_t action_count = 5;
    // The next swing goes past +0.6 g, else past -0.6 g.
    bool isUp = true;
};
