// Stage 75: tap the fruit in alphabetical order: apple, bananas, cherries (right to left).
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class TapThemInOrder : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Sprite*> sprites; // apple, bananas, cherries: the tapping order
    int32_t nowIndex = 0;
};
