// Stage 30: a cross and a tick; tap the sign that means fail.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class TickToFail : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* tick = nullptr;
    engine::Sprite* cross = nullptr;
};
