// Stage 54: follow the arrow: push it off the left edge of the screen, where it points.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class TriangleInArrow : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* triangle = nullptr;
    // Where the dragging finger was at its last event; one for every finger on the arrow.
    engine::Point touchOrigin;
};
