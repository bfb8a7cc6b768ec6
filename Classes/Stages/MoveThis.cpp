// Stage 56: "Help me to move this away." A heavy stone sits in the middle of the screen, but the
// thing to move is the word "this" of the instruction line.
// Solve: take the word (its lower part: above y 265 the bar takes the touch) and drag it more than
// 30 points in all along one axis. Every move adds its distance across and up or down, so small
// wiggles count as well as one long stroke, and the sums carry over from one stroke to the next.
// The stage passes on the move that takes either sum past 30.
// Wrong: a touch that begins off the word (the stone, empty space). Letting go or cancelling
// changes nothing.
// Images: "stone.png".
#include "Stages/MoveThis.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <cmath>

using namespace engine;

REGISTER_STAGE(MoveThis);

namespace {
constexpr float kPassAbove = 30;
} // namespace

void MoveThis::initStage() {
    const Size win = Director::get().winSize();
    thisLabel = mechanics::addInstructionWord(this, "this", 300);
    rock = mechanics::addPicture(this, "stone.png", 0.5f * win.width, 0.4f * win.height);
    touchOrigin = Point{};
}

bool MoveThis::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, thisLabel)) {
        mechanics::startDrag(touchOrigin, touch);
        return true;
    }
    deductLife();
    return false;
}

void MoveThis::touchMoved(Touch* touch, const TouchEvent&) {
    const Point p = Util::locationFromTouch(touch);
    moveX += std::fabs(p.x - touchOrigin.x);
    moveY += std::fabs(p.y - touchOrigin.y);
    mechanics::dragByDelta(thisLabel, touchOrigin, touch);
    if (moveX > kPassAbove || moveY > kPassAbove) pass();
}
