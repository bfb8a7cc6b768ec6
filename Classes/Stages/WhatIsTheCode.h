// Stage 50: eight three-digit codes; tap the one shown on the back of the paper two stages ago.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>
#include <vector>

class WhatIsTheCode : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Label*> codes; // in list order
    int32_t correctIndex = 2;
};
