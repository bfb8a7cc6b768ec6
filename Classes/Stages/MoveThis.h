// Stage 56: "Help me to move this away": the word "this", not the stone.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

class MoveThis : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Label* thisLabel = nullptr;
    engine::Sprite* rock = nullptr;
    // Where the dragging finger was at its last event; one for every finger on the word.
    engine::Point touchOrigin;
    // How far the word has been dragged, across and up or down, every stroke added.
    float moveX = 0;
    float moveY = 0;
};
