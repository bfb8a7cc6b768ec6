// Stage 51: lower the phone's right-hand end and the ice block slides off and breaks.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class SaveThePenguin : public Stage {
public:
    SaveThePenguin() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    void touchFloor();
    void onTimer();

    engine::Sprite* penguin = nullptr;
    engine::Sprite* ice = nullptr;
    engine::Sprite* iceCrush = nullptr;
    // The slide has started; it never stops.
    bool inAction = false;
};
