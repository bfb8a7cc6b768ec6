// Stage 18: tap from high to lowest number. After the four numbers comes the lowest "number" of
// all: the word in the instruction line, which is the stage's own label under a blank of the line.
// Solve: 72, 45, 31, 30, then "number" (15 points of allowance). Wrong: a tap whose first label
// hit is not the one due, an already tapped (hidden) one included. Empty space costs nothing.
// Images: none; labels.
#include "Stages/LowestNumber.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(LowestNumber);

namespace {
constexpr int16_t kWord = 4;

struct NumberPlace {
    const char* text;
    float x, y; // fractions of the window
};
constexpr NumberPlace kNumbers[] = {
    {"72", 0.36f, 0.15f}, {"45", 0.8f, 0.38f}, {"31", 0.44f, 0.48f}, {"30", 0.2f, 0.61f}};
} // namespace

void LowestNumber::initStage() {
    const Size win = Director::get().winSize();
    numArray.clear();
    numArray.reserve(5);
    for (const NumberPlace& n : kNumbers) {
        Label* label = addLabel(this, n.text, 50, n.x * win.width, n.y * win.height);
        numArray.push_back(label);
    }
    numArray.push_back(mechanics::addInstructionWord(this, "number", 268));
    currNum = 0;
}

bool LowestNumber::touchBegan(Touch* touch, const TouchEvent&) {
    int16_t hit = -1;
    for (int16_t i = 0; i < static_cast<int16_t>(numArray.size()) && hit < 0; ++i)
        if (Util::isSpriteTouchedWithTouch(touch, numArray[static_cast<size_t>(i)],
                                           i == kWord ? 15.0f : 0.0f))
            hit = i;
    if (hit < 0) return false;
    if (hit != currNum) {
        deductLife();
        return false;
    }
    click();
    numArray[static_cast<size_t>(hit)]->setVisible(false);
    if (currNum == kWord)
        playNextStage();
    else
        ++currNum;
    return false;
}
