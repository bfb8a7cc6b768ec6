// Stage 12: tilt the monkey into the camera's window, then tap the lens to take its photo.
#pragma once

#include "Stages/Stage.h"

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"

#include <cstdint>

class MonkeyPhoto : public Stage {
public:
    MonkeyPhoto() { useAccelerometer(); }

    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& reading) override;

    // The photo, every 0.1 s from the tap on the lens: flash, judge, then the pass ten ticks on.
    void passStage();

private:
    engine::Sprite* owl = nullptr;
    engine::Sprite* elephant = nullptr;
    engine::Sprite* duck1 = nullptr;
    engine::Sprite* duck2 = nullptr;
    engine::Sprite* monkey = nullptr;
    engine::Sprite* frame = nullptr; // the camera lens, fixed in the middle
    engine::ColorLayer* flash = nullptr; // the white flash over the whole window
    bool isMoving = true; // the animals follow the readings
    int16_t count = 0; // ticks of the photo timer
};
