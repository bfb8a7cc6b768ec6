// Stage 69: a fire burns on a pile of wood and a fan lies beside it. The fan is only a picture:
// the phone is the fan. Each swing shrinks the flames and sinks them towards the wood.
// Solve: five swings, x past +0.6 g, then past -0.6 g, and so on (a phone at rest upright reads
// about -1, which is already a swing the other way); the fifth clicks and passes, two clicks.
// Wrong: every touch.
// Images: "33-wood.png", "33-fireEdit.png", "33-fan.png".
#include "Stages/FanFire.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(FanFire);

namespace {
constexpr int16_t kSwings = 5;
// How far the flames sink with each swing: at their full height of 80 their foot stays on the wood.
constexpr float kSinkPerSwing = 8;
} // namespace

void FanFire::initStage() {
    const Size win = Director::get().winSize();
    mechanics::addPicture(this, "33-wood.png", 0.3f * win.width, 0.3f * win.height);
    fire = mechanics::addPicture(this, "33-fireEdit.png", 0.3f * win.width, 0.5f * win.height);
    Sprite* fan = mechanics::addPicture(this, "33-fan.png", 0.7f * win.width, 0.4f * win.height);
    fan->setRotation(-30);
    action_count = kSwings;
    isUp = true;
}

void FanFire::accelerometer(const Acceleration& a) {
    if (mechanics::isSwing(a.x, isUp, 0.6f)) {
        click();
        --action_count;
        // In floating point: 0.8, 0.6, ... 0.
        fire->setScale(static_cast<float>(action_count) / static_cast<float>(kSwings));
        fire->setPosition(fire->position().x, fire->position().y - kSinkPerSwing);
    }
    if (action_count <= 0) pass();
}

bool FanFire::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
