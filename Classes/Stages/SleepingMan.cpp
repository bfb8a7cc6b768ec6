// Stage 17: a man snores beside a bucket of water. The bucket is no use: shaking the phone wakes
// him. His snore grows one "z" a second and starts again.
// Solve: four readings above 1.1 g on any axis (one hard shake gives several); each clicks, and
// the fourth passes with no click of its own. Wrong: every touch.
// Images: "21-sleep.png", "21-bucket.png".
#include "Stages/SleepingMan.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

#include <string>

using namespace engine;

REGISTER_STAGE(SleepingMan);

namespace {
// Shown a pair of characters more at each tick, from nothing up to all three z's.
const std::string kSnore = "z z z ";
constexpr int16_t kShakesToWake = 4;
} // namespace

void SleepingMan::initStage() {
    const Size win = Director::get().winSize();
    man = mechanics::addPicture(this, "21-sleep.png", 0.4f * win.width, 0.4f * win.height);
    bucket = mechanics::addPicture(this, "21-bucket.png", 0.85f * win.width, 0.25f * win.height, 0.8f);
    zzz =
        mechanics::addLabel(this, "", 48, 0.25f * win.width, 0.6f * win.height, mechanics::kInstructionColor);
    zzz->setRotation(-30);
    // The snore grows to the right of where it starts.
    zzz->setAnchorPoint({0, 0.5f});
    sleep_count = 0;
    schedule(&SleepingMan::onTimer, 1.0f);
    shaking_count = 0;
}

void SleepingMan::onTimer(float) {
    zzz->setString(kSnore.substr(0, static_cast<size_t>(sleep_count)));
    sleep_count = sleep_count == 6 ? 0 : static_cast<int16_t>(sleep_count + 2);
}

void SleepingMan::accelerometer(const Acceleration& a) {
    if (mechanics::isShake(a)) {
        click();
        ++shaking_count;
    }
    if (shaking_count >= kShakesToWake) playNextStage();
}

bool SleepingMan::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
