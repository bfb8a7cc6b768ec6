// Stage 31: three times, which of the two boys is smarter, by the IQ written under each.
#pragma once

#include "Stages/Stage.h"
#include "Stages/StageMechanics.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class SmarterBoy : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* boy1 = nullptr; // left
    engine::Sprite* boy2 = nullptr; // right
    engine::Label* num1Lbl = nullptr;
    engine::Label* num2Lbl = nullptr;
    int16_t questionNum = 1;
    // In the third question: a touch is holding that boy.
    bool isTouchedBoy1 = false;
    bool isTouchedBoy2 = false;
    // The finger that last set each flag, so that a cancelled finger clears only the flag it set.
    mechanics::FollowedFinger boy1Finger;
    mechanics::FollowedFinger boy2Finger;
};
