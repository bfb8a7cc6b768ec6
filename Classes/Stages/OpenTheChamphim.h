// Stage 76: shake the bottle to pop its cork.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class OpenTheChamphim : public Stage {
public:
    OpenTheChamphim() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    engine::Sprite* champhimCork = nullptr;
    int32_t shaking_count = 0;
    // The fourth shake has come and the cork flies.
    bool isPass = false;
};
