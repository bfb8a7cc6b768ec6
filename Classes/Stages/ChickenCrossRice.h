// Stage 25: help the chicken cross the road again, this time by leading it with its rice.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class ChickenCrossRice : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    // The pass timer: its first tick arms it, the second passes.
    void passStage(float dt);

    engine::Sprite* road = nullptr;
    engine::Sprite* chicken = nullptr;
    engine::Sprite* rice = nullptr;
    // The rice is across and the chicken has set off: no touch is taken any more.
    bool isMoving = false;
    bool isPass = false;
    // Where the dragging finger was at its last event; one for every finger on the rice.
    engine::Point touchOrigin;
};
