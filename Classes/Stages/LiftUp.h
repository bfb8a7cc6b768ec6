// Stage 7: take the lift up by pushing the lift itself, not by pressing its button.
#pragma once

#include "Stages/Stage.h"
#include "Stages/StageMechanics.h"

#include "engine/Sprite.h"

class LiftUp : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* lift = nullptr;
    engine::Sprite* liftBtn = nullptr;
    // The highest touch y the current drag has reached.
    float originalLiftY = 0;
    // The finger pushing the lift; empty while no drag is in progress.
    mechanics::FollowedFinger isMove;
};
