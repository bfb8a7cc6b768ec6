// Stage 41: tap the red circle three times, quickly; after the second tap it turns green for a while.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class RedCircle3TimesQuick : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The fake countdown, every 0.1 s.
    void onTimer(float dt);
    // Every 2 s once the circle has turned green.
    void turnBackToRed();

private:
    engine::Sprite* circle = nullptr;
    int16_t numOfClicks = 0;
    bool isRed = true;
    engine::Label* timerLbl = nullptr;
    float timeLeftInSec = 5.0f;
};
