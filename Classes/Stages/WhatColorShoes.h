// Stage 23: name the colour of shoes that only come into view when the phone is tilted.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class WhatColorShoes : public Stage {
public:
    WhatColorShoes() { useAccelerometer(); }

    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& reading) override;

private:
    engine::Sprite* shoes = nullptr;
    std::vector<engine::Label*> colors; // the colour words in list order
    int32_t correctIndex = 1; // "blue"
};
