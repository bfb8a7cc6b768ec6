// Stage 28: tap the whole orange four times; the sliced one beside it is a decoy.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class FourOranges : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* orange = nullptr;
    engine::Sprite* orangeSlices = nullptr;
    int16_t tapCount = 0;
};
