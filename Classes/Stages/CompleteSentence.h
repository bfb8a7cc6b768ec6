// Stage 68: complete the sentence by dragging the instruction's "!" to its end.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

class CompleteSentence : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* text = nullptr;
    engine::Label* fullstop = nullptr; // the instruction's own "!", the thing dragged
    engine::Point touchOrigin;
};
