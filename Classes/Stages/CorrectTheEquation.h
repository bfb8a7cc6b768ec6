// Stage 58: "1 + 1 = 2 1" is made right by rubbing out the stray 1.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>

class CorrectTheEquation : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* equation = nullptr;
    engine::Label* target = nullptr;
    // The rub counter.
    int16_t numOfMoves = 50;
};
