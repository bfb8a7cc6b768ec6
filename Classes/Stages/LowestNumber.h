// Stage 18: tap from high to low, ending with the word "number" of the instruction line.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>
#include <vector>

class LowestNumber : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Label*> numArray; // "72", "45", "31", "30", "number", in tapping order
    int16_t currNum = 0;
};
