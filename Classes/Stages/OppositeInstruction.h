// Stage 60: do the opposite of what the big text says.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>
#include <string>

class OppositeInstruction : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The countdown of the wait on "Tap now.", every 1.0 s.
    void onTimer(float dt);

private:
    void show(const std::string& text);

    engine::Label* nextLbl = nullptr;
    int32_t currStep = 1;
    // Calls of onTimer left in the wait; the call that takes it below 0 ends the wait.
    float timeCount = 2.0f;
};
