// Stage 64: hold the box upside down and shake everything out of it.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class GetOutOfBox : public Stage {
public:
    GetOutOfBox() { useAccelerometer(); }
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& a) override;

    // The hidden things in the order they come out.
    const std::vector<engine::Sprite*>& items() const { return stuff; }

private:
    void checkResult();

    std::vector<engine::Sprite*> stuff;
    // Things thrown out so far, and the index of the next one.
    int32_t getCount = 0;
    // Nothing is in flight.
    bool isDone = true;
    // The previous reading's x.
    float lastX = 0.5f;
};
