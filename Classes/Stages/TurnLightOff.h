// Stage 16: turn the phone upside down and the light goes off.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class TurnLightOff : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    void onSuccess();

    engine::Sprite* lightBulb = nullptr;
    engine::Sprite* lightSwitch = nullptr;
    bool isTurnOff = false;
};
