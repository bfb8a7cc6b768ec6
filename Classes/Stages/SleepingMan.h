// Stage 17: shake the phone to wake the snoring man.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class SleepingMan : public Stage {
public:
    SleepingMan() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    void onTimer(float dt);

    engine::Sprite* man = nullptr;
    engine::Sprite* bucket = nullptr;
    engine::Label* zzz = nullptr;
    // How much of the snore the next tick shows: 0, 2, 4 or 6 characters.
    int16_t sleep_count = 0;
    int16_t shaking_count = 0;
};
