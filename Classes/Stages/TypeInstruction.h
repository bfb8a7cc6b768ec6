// Stage 55: do exactly what the big text says, word for word.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>
#include <string>

class TypeInstruction : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The countdown of a wait, every 1.0 s while the text asks the player to hold off.
    void onTimer(float dt);

private:
    void show(const std::string& text);
    void startWait();
    void endWait();

    engine::Label* nextLbl = nullptr;
    int32_t currStep = 1;
    // Calls of onTimer left in the wait; the call that takes it below 0 ends the wait.
    float timeCount = 2.0f;
    // Taps made on "Tap a lot.".
    int32_t tapCount = 0;
};
