// Stage 55: do exactly what the big text says, word for word.
#pragma once

#include "Stages/OrderTextStage.h"

#include <cstdint>

class TypeInstruction : public OrderTextStage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The countdown of a wait, every 1.0 s while the text asks the player to hold off.
    void onTimer(float dt);

private:
    void startWait();
    void endWait();

    // Taps made on "Tap a lot.".
    int32_t tapCount = 0;
};
