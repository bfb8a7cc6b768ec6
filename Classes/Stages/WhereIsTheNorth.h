// Stage 37: turn the arrow with a finger until it points north-north-east, then let go.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class WhereIsTheNorth : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* arrow = nullptr;
    // The direction the last move of any finger gave the arrow. The arrow starts drawn at 90 while
    // this is 0, so letting go before any move never passes.
    float arrowAngle = 0;
};
