// Stage 1: tap the red circle three times. Any other tap is a wrong move.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class RedCircle3Times : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* circle = nullptr;
    int16_t numOfClicks = 0;
};
