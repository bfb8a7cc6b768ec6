// Stage 32: a stone lies on the gold bar; lift it with three fingers and take the bar with a fourth.
#pragma once

#include "Stages/LiftingStage.h"

class GoldBar : public LiftingStage {
public:
    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void fallOff(engine::Sprite* node) override;

private:
    engine::Sprite* lifted() const override { return stone; }

    engine::Sprite* stone = nullptr;
    engine::Sprite* goldBar = nullptr;
    // The stone's box stood out of the bar's at the lift's last move: a new touch on the bar takes it.
    bool isShow = false;
};
