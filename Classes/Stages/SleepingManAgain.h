// Stage 20: count the z's the sleeping man snores, then answer how many appeared.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>

class SleepingManAgain : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    void onTimer(float dt);
    void showLayer();

private:
    engine::Sprite* man = nullptr;
    engine::Sprite* bucket = nullptr;
    engine::Label* zzz = nullptr; // the snore, later the grid's "8"
    int16_t sleep_count = -2;
    int16_t z_count = 0;
    bool goAnswer = false;
};
