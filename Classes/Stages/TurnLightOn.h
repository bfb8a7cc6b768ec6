// Stage 19: the room is dark; find the light switch by feel and turn the light on.
#pragma once

#include "Stages/Stage.h"

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"

class TurnLightOn : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // 0.1 s after the stage is shown: the instruction line in white on the dark room.
    void changeTextColor();
    // 1 s after the switch: the pass.
    void turnOnLights();

private:
    engine::Sprite* lightBulb = nullptr;
    engine::Sprite* lightSwitch = nullptr;
    engine::ColorLayer* colorLayer = nullptr; // the darkness over the whole window
    bool isTurningOn = false;
};
