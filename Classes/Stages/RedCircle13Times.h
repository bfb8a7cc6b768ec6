// Stage 10: tap the circle exactly 13 times, then press done; the count beside it lies.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class RedCircle13Times : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // Back to the start: count 13, nothing tapped, every node shown.
    void runStage();
    // Judges the taps made so far.
    void doneBtnPressed();

private:
    engine::Sprite* circle = nullptr;
    int16_t numOfClicksToDisplay = 13;
    int16_t numOfClicks = 0;
    engine::Sprite* doneBtn = nullptr;
    engine::Label* countLbl = nullptr;
    bool toRetry = false;
};
