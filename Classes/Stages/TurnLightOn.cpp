// Stage 19: "Turn on the light" in a pitch-dark room. The bulb and the switch are there, under an
// opaque black layer; the instruction line turns white a moment after the stage is shown so that
// it can be read on the dark (the stage has no driver to ask while it is being built).
// Solve: tap where the switch is, on the right (its unscaled image plus 5 points): the darkness
// lifts, the line turns back to its own colour, and the stage passes 1 s later.
// Wrong: a miss with y above 260 (on the instruction line). Other misses in the dark are free, and
// so is a second tap on the switch while the light comes on.
// Images: "40-lightOn.png", "40-switch.png".
#include "Stages/TurnLightOn.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(TurnLightOn);

namespace {
constexpr float kSwitchAllowance = 5;
} // namespace

void TurnLightOn::initStage() {
    const Size win = Director::get().winSize();
    lightBulb = mechanics::addPicture(this, "40-lightOn.png", 0.5f * win.width, 0.4f * win.height);
    lightSwitch = mechanics::addPicture(this, "40-switch.png", 0.85f * win.width, 0.4f * win.height, 0.7f);
    colorLayer = addChild(ColorLayer::create({0, 0, 0, 255}));
    colorLayer->setPosition(0, 0);
    colorLayer->setVisible(true);
    isTurningOn = false;
    schedule(&TurnLightOn::changeTextColor, 0.1f);
}

void TurnLightOn::changeTextColor() {
    unschedule(&TurnLightOn::changeTextColor);
    if (!isTurningOn) setTextColorWhite();
}

bool TurnLightOn::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, lightSwitch, kSwitchAllowance)) {
        if (!isTurningOn) {
            isTurningOn = true;
            colorLayer->setVisible(false);
            setTextColorBlack();
            schedule(&TurnLightOn::turnOnLights, 1.0f);
        }
    } else if (Util::locationFromTouch(touch).y > mechanics::kInstructionLineY) {
        deductLife();
    }
    return false;
}

void TurnLightOn::turnOnLights() { passAfterTimer(&TurnLightOn::turnOnLights); }
