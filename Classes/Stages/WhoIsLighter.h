// Stage 65: a baby, a feather and a lighter; tap the lighter one.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class WhoIsLighter : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* s1 = nullptr;
    engine::Sprite* s2 = nullptr;
    engine::Sprite* s3 = nullptr;
};
