// Stage 40: a phone falls down the screen; turn the real phone upside down before it lands.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

class DropPhone : public Stage {
public:
    DropPhone() { useAccelerometer(); }

    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void accelerometer(const engine::Acceleration& reading) override;

    // A new fall from just above the top edge, unturned.
    void dropPhone();
    // The end of a fall: the phone lands and cracks.
    void touchFloor();
    // Half a second after a landing: the retry prompt starts blinking.
    void startResetBlinking();

private:
    // Every timer off and the phone and the prompt still: nothing of a fall goes on.
    void stopEverything();

    engine::Sprite* phone = nullptr;
    engine::Sprite* phoneCracked = nullptr;
    engine::Label* retryLbl = nullptr;
    bool isToReset = false; // the phone has landed: a tap drops it again
};
