// Stage 60: do the opposite of what the big text says.
#pragma once

#include "Stages/OrderTextStage.h"

class OppositeInstruction : public OrderTextStage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The countdown of the wait on "Tap now.", every 1.0 s.
    void onTimer(float dt);
};
