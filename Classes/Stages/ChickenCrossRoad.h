// Stage 21: help the chicken cross the road by moving the road, not the chicken.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class ChickenCrossRoad : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* road = nullptr;
    engine::Sprite* chicken = nullptr;
    // The road's starting x: it follows the finger only left of it.
    int16_t originalRoadX = 0;
};
