// Stage 77: three trees; tap the tallest.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class WhichTreeIsTaller : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* answer = nullptr;
};
