// Stage 70: a big "Next" jumps away from each tap and goes after five; then "next" in the line.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>

class JumpingNext : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* nextLbl = nullptr; // nullptr once it has left the stage
    engine::Label* theNextInstrcution = nullptr;
    int32_t currStep = 0;
};
