// Stage 2: two numbers; tap the one drawn bigger.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

class BiggerNumber : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* num1Lbl = nullptr;
    engine::Label* num2Lbl = nullptr;
};
