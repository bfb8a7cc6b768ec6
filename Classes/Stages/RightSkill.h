// Stage 27: six skill words at random places; tap the right skill.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <vector>

class RightSkill : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The click, then the next stage.
    void passStage();

private:
    std::vector<engine::Label*> skills; // left to right
};
