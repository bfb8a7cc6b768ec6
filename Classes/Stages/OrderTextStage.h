// The shared shape of the stages whose big text gives one order after another (TypeInstruction,
// OppositeInstruction): the order label, the step reached and a countdown for the orders that ask
// the player to hold off. Each stage keeps its own steps in touchBegan and its own onTimer.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>
#include <string>

class OrderTextStage : public Stage {
protected:
    // A wait is a timer of this interval whose calls count timeCount down from kWaitCalls.
    static constexpr float kWaitInterval = 1.0f;
    static constexpr float kWaitCalls = 2.0f;

    // The order label, centred low on the stage, showing the first order; step 1, countdown full.
    void addOrderLabel(const std::string& first);
    // The order at full size, smaller only if it would not fit across the screen.
    void show(const std::string& text);
    // One call of a wait's timer; answers whether the wait has run out (the count below 0).
    bool countDown() {
        timeCount -= 1;
        return timeCount < 0;
    }

    engine::Label* nextLbl = nullptr;
    int32_t currStep = 1;
    // Calls of the wait's timer left; the call that takes it below 0 ends the wait.
    float timeCount = kWaitCalls;
};
