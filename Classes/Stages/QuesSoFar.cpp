// Stage 5: how many questions have you answered so far? The numbers 4 to 9 stand in a grid;
// this is the fifth stage, so the answer is the four played before it.
// Solve: a tap on "4" (30 points of allowance; where "4" and "7" overlap, "4" wins).
// Wrong: a tap on another number. A tap between the numbers costs nothing.
// Images: none; labels.
#include "Stages/QuesSoFar.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

#include <string>

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(QuesSoFar);

namespace {
constexpr int kFirst = 4, kLast = 9;
constexpr int kColumns = 3;
constexpr int kRight = 0;
} // namespace

void QuesSoFar::initStage() {
    const Size win = Director::get().winSize();
    numArray.clear();
    numArray.reserve(kLast - kFirst + 1);
    // Row by row, the upper row first.
    for (int c = 0; c <= kLast - kFirst; ++c) {
        Label* label =
            addLabel(this, std::to_string(kFirst + c), 50, mechanics::gridColumnX(c % kColumns, kColumns),
                     static_cast<float>(2 - c / kColumns) * win.height / 3 - 50);
        numArray.push_back(label);
    }
}

bool QuesSoFar::touchBegan(Touch* touch, const TouchEvent&) {
    const int hit = mechanics::firstLabelHit(numArray, touch, 30);
    if (hit == kRight)
        pass();
    else if (hit >= 0)
        deductLife();
    return false;
}
