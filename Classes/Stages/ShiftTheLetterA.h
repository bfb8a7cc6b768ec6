// Stage 72: a big A: hold the key A and the word " Shift " of the instruction at the same time.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

class ShiftTheLetterA : public Stage {
public:
    ShiftTheLetterA() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesEnded(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

private:
    engine::Sprite* letter = nullptr;
    engine::Label* shiftLbl = nullptr;
    engine::Point touchOrigin;
    bool canMove = false;
};
