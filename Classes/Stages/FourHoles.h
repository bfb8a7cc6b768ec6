// Stage 63: a straw, a socket and a t-shirt; tap the one with four holes.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class FourHoles : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* s1 = nullptr;
    engine::Sprite* s2 = nullptr;
    engine::Sprite* s3 = nullptr;
};
