// Stage 3: an oven, a kettle and a lit candle; tap the hottest.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class WhichHotter : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* candle = nullptr;
};
