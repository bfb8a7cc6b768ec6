// Stage 38: the traffic light's lamps stand red, green, yellow; drag the yellow in before the green.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class FixTrafficLight : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    void passStage();

    engine::Sprite* greenLight = nullptr;
    engine::Sprite* yellowLight = nullptr;
    engine::Point touchOrigin;
    // The lamp the last claimed touch took: 0 none, 1 green, 2 yellow.
    int16_t touchedItem = 0;
    // The lamps are snapping into place; no touch is taken.
    bool isMoving = false;
    // The pass timer has ticked once.
    bool isPass = false;
};
