// Stage 67: tap the left arrow, turn the phone to portrait, then tap the right arrow.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class LeftTurnThenRight : public Stage {
public:
    LeftTurnThenRight() { useAccelerometer(); }

    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& reading) override;

private:
    engine::Sprite* left = nullptr;
    engine::Sprite* right = nullptr;
    // The three steps, each set once and never cleared.
    bool isHolding = false; // the left arrow was tapped
    bool isTurn90 = false; // then the phone stood in portrait
    bool isFirstIn = true; // the turn's click is still to come
};
