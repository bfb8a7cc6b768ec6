// Stage 32: a stone lies on the gold bar; lift it with three fingers and take the bar with a fourth.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class GoldBar : public Stage {
public:
    GoldBar() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesEnded(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

    // The stone falls back to rest and the lift ends.
    void fallOff(engine::Sprite* node);

private:
    engine::Sprite* stone = nullptr;
    engine::Sprite* goldBar = nullptr;
    engine::Point touchOrigin;
    float initX = 0;
    float initY = 0;
    bool isMoving = false;
    // The stone's box stood out of the bar's at the lift's last move: a new touch on the bar takes it.
    bool isShow = false;
};
