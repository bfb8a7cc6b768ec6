// Stage 74: "Rub that big elephant off." with an elephant and an eraser below. The elephant to rub
// off is the word in the instruction line; the eraser is only a picture. The word fades as it is
// rubbed, is gone from the line after 30 rubbing moves, and the stage passes ten moves later.
// Solve: a finger put down within 35 points of the word "elephant" (at (290, 260); below the bar's
// band at y 265), then 40 moves within that reach, in one stroke or several; moves up into the
// band still count once the finger is followed. Wrong: a touch that begins anywhere else, the
// elephant, the eraser and empty space alike (it is not followed). Nothing restores the count, so
// a cancelled finger needs no clearing.
// Images: "42-elephant.png", "42-eraser.png", both drawn at 0.7.
#include "Stages/RubOffTheElephant.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(RubOffTheElephant);

namespace {
constexpr int16_t kRubStart = 30;
constexpr float kReach = 35;
constexpr float kPictureScale = 0.7f;
} // namespace

void RubOffTheElephant::initStage() {
    const Size win = Director::get().winSize();
    targetLabel = mechanics::addInstructionWord(this, "elephant", 290);
    elephant = addPicture(this, "42-elephant.png", 0.7f * win.width, 0.4f * win.height, kPictureScale);
    eraser = addPicture(this, "42-eraser.png", 0.3f * win.width, 0.4f * win.height, kPictureScale);
    numOfMoves = kRubStart;
}

bool RubOffTheElephant::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, targetLabel, kReach)) return true;
    deductLife();
    return false;
}

void RubOffTheElephant::touchMoved(Touch* touch, const TouchEvent&) {
    const bool onWord = Util::isSpriteTouchedWithTouch(touch, targetLabel, kReach);
    if (mechanics::rubMove(numOfMoves, kRubStart, onWord, targetLabel)) pass();
}
