// Stage 13: put the elephant in the fridge: the word "elephant" of the instruction, not the picture.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

class ElephantInFridge : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* fridge = nullptr;
    engine::Sprite* elephant = nullptr;
    engine::Label* elephantLbl = nullptr;
    // Where the dragging finger was at its last event; one for every finger on the word.
    engine::Point touchOrigin;
};
