// Stage 35: the red circle to tap three times starts below the screen; scroll it up first.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class RedCircle3TimesScroll : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* redCircle = nullptr;
    engine::Sprite* greenCircle = nullptr;
    int16_t numOfClicks = 0;
    engine::Point touchOrigin;
};
