// Stage 42: turn the phone upside down to loosen the nut.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class LossenNut : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    engine::Sprite* nut = nullptr;
};
