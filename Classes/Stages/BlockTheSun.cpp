// Stage 33: an umbrella waits to be opened against the sun, but it is the phone that blocks it:
// turned face down, the screen is in the shade.
// Solve: one reading with x and y within 0.3 of level and z above 0.8; it passes at once, even
// behind the pause overlay. Wrong: every touch.
// Images: "59-umbrella.png".
#include "Stages/BlockTheSun.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(BlockTheSun);

void BlockTheSun::initStage() {
    const Size win = Director::get().winSize();
    umbrella = mechanics::addPicture(this, "59-umbrella.png", 0.5f * win.width, 0.4f * win.height);
}

void BlockTheSun::accelerometer(const Acceleration& a) {
    if (mechanics::isBetween(a.x, -0.3f, 0.3f) && mechanics::isBetween(a.y, -0.3f, 0.3f) &&
        mechanics::isAbove(a.z, 0.8f))
        pass();
}

bool BlockTheSun::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
