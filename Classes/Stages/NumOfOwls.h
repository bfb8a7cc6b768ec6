// Stage 24: count the owls, three of which sit on one place, with the number counter.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class NumOfOwls : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Sprite*> owls; // in the order added: the last drawn on top
    int16_t owlBeingMoved = 0;
    engine::Point touchOrigin;
    engine::Label* minus = nullptr;
    engine::Label* number = nullptr;
    engine::Label* add = nullptr;
    engine::Sprite* ok = nullptr;
    int16_t num = 0;
};
