// Stage 73: tap on the sock; there are two, one lying partly over the other.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class TapOnTheSock : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    engine::Sprite* leftSock = nullptr; // starts left and higher
    engine::Sprite* rightSock = nullptr; // starts right and lower, over the left one
    engine::Sprite* target = nullptr;
    engine::Point touchOrigin;
    bool isMoving = false;
};
