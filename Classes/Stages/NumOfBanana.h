// Stage 79: count the bananas with the number counter.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

// Lets the player step a number and confirm it; touchBegan settles each touch at once and returns
// false, so none is followed.
class NumOfBanana : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* banana = nullptr;
    engine::Label* minus = nullptr;
    engine::Label* number = nullptr;
    engine::Label* add = nullptr;
    engine::Sprite* ok = nullptr;
    // The count behind the number label; a miss resets both together.
    int16_t num = 0;
};
