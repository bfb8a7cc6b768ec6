// Stage 46: the print on the screen is a decoy; the matching one waits beyond the right edge.
#pragma once

#include "Stages/Stage.h"
#include "Stages/StageMechanics.h"

#include "engine/Sprite.h"

class ThumbPrint : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    void endScroll(const engine::Touch* touch);

    engine::Sprite* leftThumbPrint = nullptr;
    engine::Sprite* rightThumbPrint = nullptr;
    // The finger that scrolls, one at a time; empty while none does.
    mechanics::FollowedFinger scrolling;
    engine::Point touchOrigin;
};
