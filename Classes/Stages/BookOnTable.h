// Stage 45: lay the phone flat on its back and hold it there: the phone is the book on the table.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>

class BookOnTable : public Stage {
public:
    BookOnTable() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

private:
    void onTimer();

    engine::Sprite* book = nullptr;
    // Ticks of the 0.1 s timer since the phone last came to lie flat.
    int16_t count = 0;
    // The timer runs.
    bool counting = false;
};
