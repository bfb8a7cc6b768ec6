// Stage 9: tap anywhere, where "anywhere" is the word of the instruction line itself.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

class TapAnywhere : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* elephantLbl = nullptr; // the word "anywhere"
};
