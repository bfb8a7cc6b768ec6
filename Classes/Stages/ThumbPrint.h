// Stage 46: the print on the screen is a decoy; the matching one waits beyond the right edge.
#pragma once

#include "Stages/Stage.h"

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

    static constexpr int kNoTouch = -1;

    engine::Sprite* leftThumbPrint = nullptr;
    engine::Sprite* rightThumbPrint = nullptr;
    // A finger is scrolling; one at a time.
    bool isMoving = false;
    // The id of the scrolling finger.
    int nowTouch = kNoTouch;
    engine::Point touchOrigin;
};
