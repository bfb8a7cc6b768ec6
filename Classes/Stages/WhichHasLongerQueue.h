// Stage 78: which queue is longer? Each queue's people stand one behind the other on one spot.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <vector>

class WhichHasLongerQueue : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    std::vector<engine::Sprite*> objects; // four men, then three women, lowest of each stack first
    engine::Sprite* leftSide = nullptr; // the left queue's "Select": the answer
    engine::Sprite* rightSide = nullptr;
    engine::Sprite* target = nullptr;
    engine::Point touchOrigin;
    bool isMoving = false;
};
