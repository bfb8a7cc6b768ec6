// Stage 4: pop the balloons from left to right; a seventh turns up after the fourth pop.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class BalloonLeftToRight : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The click once more, then the next stage.
    void passStage();

    // Indices into balloons in popping order, ending with the end mark 7.
    static constexpr int32_t nums[8] = {0, 1, 2, 3, 6, 4, 5, 7};

private:
    std::vector<engine::Sprite*> balloons; // six left to right, then the seventh
    const int32_t* correctIndex = nums; // the entry of nums naming the balloon to pop next
};
