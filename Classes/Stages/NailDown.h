// Stage 26: tap the nail eight times; it shrinks with each tap.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class NailDown : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* nail = nullptr;
    int16_t tapCount = 0;
};
