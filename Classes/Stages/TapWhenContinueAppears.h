// Stage 39: tap when "continue" appears; the big word in the middle never says it.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <cstdint>

class TapWhenContinueAppears : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

    // Every second: the next decoy word.
    void onTimer();

private:
    engine::Label* textLbl = nullptr; // the decoy word in the middle
    engine::Label* continueLbl = nullptr; // the word "continue" of the instruction line
    int16_t textToDisplayIndex = 0;
};
