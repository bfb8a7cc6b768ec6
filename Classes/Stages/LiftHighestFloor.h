// Stage 15: the floor numbers 6 to 13; tap the highest floor the lift can reach.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <vector>

class LiftHighestFloor : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Label*> numArray; // "6" to "13"
};
