// The screen shown when a stage's time bar runs out. Building it copies the restart point back into
// the current position (nothing is saved here); any touch returns to the stage scene, which plays
// the entry at the restart point. Its one child is the background.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

class FailScene : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
};
