// Stage 22: rub out the burning cigarettes; touching the no-smoking sign is wrong.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class NoSmoking : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* cigarettes = nullptr;
    engine::Sprite* noSign = nullptr;
    // The rub counter.
    int16_t numOfMoves = 50;
};
