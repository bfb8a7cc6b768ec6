// Stage 59: the painting hangs crooked; turn it upright by dragging its top.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class AdjustPainting : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* painting = nullptr;
    // The grab square, centred on the painting's top edge; it turns with the painting.
    engine::Sprite* targetArea = nullptr;
};
