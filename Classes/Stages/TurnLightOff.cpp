// Stage 16: a lit bulb and a wall switch. The switch does nothing: turning the phone upside down
// puts the light out, and the stage passes a second later whatever the phone does meanwhile.
// Solve: one reading with x above 0.8 and y and z each within 0.3 of level (compared in single
// precision), then 1.0 s. Wrong: a touch on the bulb or the switch, also once the light is off;
// touches beside them cost nothing.
// Images: "40-lightOn.png", "40-lightOff.png" (the same size, swapped on one sprite), "40-switch.png".
#include "Stages/TurnLightOff.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(TurnLightOff);

void TurnLightOff::initStage() {
    // This stage turns its readings on here rather than in init; either way they start when it is shown.
    setAccelerometerEnabled(true);
    const Size win = Director::get().winSize();
    lightBulb = mechanics::addPicture(this, "40-lightOn.png", 0.5f * win.width, 0.4f * win.height);
    lightSwitch = mechanics::addPicture(this, "40-switch.png", 0.85f * win.width, 0.4f * win.height, 0.7f);
    isTurnOff = false;
}

void TurnLightOff::accelerometer(const Acceleration& a) {
    if (isTurnOff) return;
    if (!mechanics::isAbove(a.x, 0.8f) || !mechanics::isMagnitudeBelowSingle(a.z, 0.3f) ||
        !mechanics::isMagnitudeBelowSingle(a.y, 0.3f))
        return;
    isTurnOff = true;
    lightBulb->setTexture(Director::get().textureCache().textureFromImage("40-lightOff.png"));
    // Paused, the wait starts only when the game resumes.
    schedule(&TurnLightOff::onSuccess, 1.0f);
}

void TurnLightOff::onSuccess() { passAfterTimer(&TurnLightOff::onSuccess); }

bool TurnLightOff::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, lightBulb) ||
        Util::isSpriteTouchedWithTouch(touch, lightSwitch))
        deductLife();
    return false;
}
