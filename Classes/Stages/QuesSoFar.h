// Stage 5: the numbers 4 to 9; how many questions so far?
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <vector>

class QuesSoFar : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Label*> numArray; // "4" to "9"
};
