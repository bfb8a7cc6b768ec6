// Stage 74: "Rub that big elephant off.": rub the word, not the picture.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class RubOffTheElephant : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* targetLabel = nullptr;
    engine::Sprite* elephant = nullptr;
    engine::Sprite* eraser = nullptr;
    // The rub counter.
    int16_t numOfMoves = 30;
};
