// Stage 49: lift the barbell high; it takes three fingers.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class WeightLifting : public Stage {
public:
    WeightLifting() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesEnded(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

    // The barbell falls back to rest and the lift ends.
    void fallOff(engine::Sprite* node);

private:
    engine::Sprite* barbell = nullptr;
    engine::Point touchOrigin;
    float initX = 0;
    float initY = 0;
    bool isMoving = false;
};
