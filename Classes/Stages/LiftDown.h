// Stage 11: a lift with its call button; bring the lift down.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class LiftDown : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* lift = nullptr;
    engine::Sprite* liftBtn = nullptr;
};
