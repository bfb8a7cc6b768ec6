// Stage 42: a nut on a bolt, and no spanner. Turning the phone upside down turns the nut the
// loosening way round.
// Solve: one reading with x at 0.6 or above (0.6 itself counts, held as a double); it passes at
// once, even behind the pause overlay, into the checkpoint. Wrong: every touch.
// Images: "23-nut.png".
#include "Stages/LossenNut.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(LossenNut);

namespace {
constexpr double kLoosenAtX = 0.6;
} // namespace

void LossenNut::initStage() {
    // This stage turns its readings on here rather than in init; either way they start when it is shown.
    setAccelerometerEnabled(true);
    const Size win = Director::get().winSize();
    nut = mechanics::addPicture(this, "23-nut.png", 0.5f * win.width, 0.4f * win.height);
}

void LossenNut::accelerometer(const Acceleration& a) {
    if (a.x >= kLoosenAtX) pass();
}

bool LossenNut::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
