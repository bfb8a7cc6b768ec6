// Stage 15: the floor numbers 6 to 13 and a question about the highest floor the lift can reach.
// The biggest number is the obvious pick; the instruction says the house has nine floors.
// Solve: a tap on "9" (20 points of allowance; where "8" and "9" overlap, "8" wins and is wrong).
// Wrong: a tap on another number, "13" included. A tap between the numbers costs nothing.
// Images: none; labels.
#include "Stages/LiftHighestFloor.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

#include <string>

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(LiftHighestFloor);

namespace {
constexpr int kFirst = 6, kLast = 13;
constexpr int kColumns = 4;
constexpr int kRight = 3; // "9"
} // namespace

void LiftHighestFloor::initStage() {
    const Size win = Director::get().winSize();
    numArray.clear();
    numArray.reserve(kLast - kFirst + 1);
    // Column by column, the upper row first in each.
    for (int i = 0; i <= kLast - kFirst; ++i) {
        Label* label = addLabel(this, std::to_string(kFirst + i), 48, mechanics::gridColumnX(i / 2, kColumns),
                                0.25f * win.height * static_cast<float>(2 - i % 2));
        numArray.push_back(label);
    }
}

bool LiftHighestFloor::touchBegan(Touch* touch, const TouchEvent&) {
    const int hit = mechanics::firstLabelHit(numArray, touch, 20);
    if (hit == kRight)
        pass();
    else if (hit >= 0)
        deductLife();
    return false;
}
