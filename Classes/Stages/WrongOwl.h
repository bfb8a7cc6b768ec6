// Stage 29: six owls, one of them different; tap the wrong owl.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <vector>

class WrongOwl : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Sprite*> owls; // 0 to 2 the lower row, 3 to 5 the upper row, left to right
};
