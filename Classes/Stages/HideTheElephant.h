// Stage 53: hide the elephant, by covering it with a finger and holding it there.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class HideTheElephant : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

    // Every 0.1 s while a finger holds the elephant.
    void checkTime();

private:
    engine::Sprite* curtain = nullptr; // a decoy
    engine::Sprite* elephant = nullptr;
    engine::Sprite* paper = nullptr; // a decoy
    // Seconds of holding still needed, counted down in single precision.
    float time_count = 0.3f;
};
