// The shared shape of the two stages where a heavy node is lifted with several fingers (GoldBar,
// WeightLifting): all touches as sets; a touch-began first costs one wrong move for the first
// finger in the band just under the bar, then may grab the node; the node falls back when every
// finger leaves, or when a cancel leaves no finger on it. Each stage keeps its own fall rule and
// pass in touchesMoved (and GoldBar its pass at a touch-began).
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class LiftingStage : public Stage {
public:
    LiftingStage() { useAllTouches(); }

    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesEnded(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

    // The node falls back to rest and the lift ends.
    virtual void fallOff(engine::Sprite* node);

protected:
    // The node the fingers lift (the stage's own field).
    virtual engine::Sprite* lifted() const = 0;
    // At a cancel: sends the node back when no finger that stays is on it; answers whether it did.
    bool fallOffUnlessHeld(const engine::TouchSet& cancelled, const engine::TouchEvent& event);

    engine::Point touchOrigin;
    float initX = 0;
    float initY = 0;
    bool isMoving = false;
};
