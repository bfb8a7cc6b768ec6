// Stage 66: press red, red, green, green, green, blue, blue, while green and red swap places.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class BlueButtonDone : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* blueBtn = nullptr;
    engine::Sprite* greenBtn = nullptr;
    engine::Sprite* yellowBtn = nullptr;
    engine::Sprite* redBtn = nullptr;
    engine::Label* doneLbl = nullptr;
    int16_t step = 0;
};
