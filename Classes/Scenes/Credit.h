// The credits picture, after the main menu's credits button and after the last checkpoint. Any
// touch on it, wherever it begins, is claimed and returns to the main menu.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

class Credit : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
};
