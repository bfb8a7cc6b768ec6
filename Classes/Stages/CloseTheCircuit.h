// Stage 57: a bulb on a broken wire; hold both bare ends at once to close the circuit.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <map>

class CloseTheCircuit : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

    // One second after the circuit closed.
    void onSuccess();

private:
    engine::Rect left{80, 0, 100, 60};
    engine::Rect right{300, 0, 100, 60};
    engine::Sprite* lightBulb = nullptr;
    bool isLeftTouched = false;
    bool isRightTouched = false;
    // The end each claimed touch began on (true: the left one), by touch id, for a cancel.
    std::map<int, bool> beganOnLeft;
};
