// Stage 62: hold the blue circle still and pull the red rectangle out from under it.
#pragma once

#include "Stages/Stage.h"
#include "Stages/StageMechanics.h"

#include "engine/Sprite.h"

#include <string>

class BlueCircleInRectangle : public Stage {
public:
    BlueCircleInRectangle() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesEnded(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

private:
    // What the fingers still on the screen hold once some have left.
    void fingersLeft(const engine::TouchSet& leaving, const engine::TouchEvent& event);

    engine::Sprite* redR = nullptr;
    engine::Sprite* blueC = nullptr;
    std::string lastInstruction = "Tap and hold the blue circle.";
    engine::Point touchOrigin;
    bool isTapping = false;
    // The finger that drags the rectangle.
    mechanics::FollowedFinger second;
};
