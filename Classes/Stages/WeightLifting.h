// Stage 49: lift the barbell high; it takes three fingers.
#pragma once

#include "Stages/LiftingStage.h"

class WeightLifting : public LiftingStage {
public:
    void initStage() override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

private:
    engine::Sprite* lifted() const override { return barbell; }

    engine::Sprite* barbell = nullptr;
};
