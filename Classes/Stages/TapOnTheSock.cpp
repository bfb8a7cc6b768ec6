// Stage 73: "Tap on the sock." There are two socks, one lying partly over the other, so a tap lands
// on a pair, not on the sock. Pulled apart, either one is the sock.
// Solve: drag a sock sideways (the socks slide along x only) until they stand far enough apart,
// then touch either: the left sock more than 130 left of the right one, or, once they have swapped
// sides, more than 65 right of it. A touch on a sock before that only picks it up.
// Wrong: a touch on neither sock, and any touch while a sock is being dragged. A cancelled drag ends
// as a lifted one, so the next touch is not counted against the player.
// Images: "74-socks.png" (both socks).
#include "Stages/TapOnTheSock.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(TapOnTheSock);

namespace {
constexpr int kUnder = 100;
constexpr int kOver = 101;
// How far apart the socks must stand; not the same in the two directions.
constexpr float kApartOnTheirSides = 130;
constexpr float kApartSwapped = 65;
} // namespace

void TapOnTheSock::initStage() {
    const Size win = Director::get().winSize();
    rightSock = addChild(Sprite::create("74-socks.png"), kOver);
    rightSock->setPosition(0.6f * win.width, 0.3f * win.height);
    leftSock = addChild(Sprite::create("74-socks.png"), kUnder);
    leftSock->setPosition(0.5f * win.width, 0.4f * win.height);
    target = nullptr;
    isMoving = false;
}

bool TapOnTheSock::touchBegan(Touch* touch, const TouchEvent&) {
    if (isMoving) {
        deductLife();
        return false;
    }
    // Where the socks overlap, the left one is taken.
    if (Util::isSpriteTouchedWithTouch(touch, leftSock)) {
        target = leftSock;
        reorderChild(rightSock, kUnder);
    } else if (Util::isSpriteTouchedWithTouch(touch, rightSock)) {
        target = rightSock;
        reorderChild(leftSock, kUnder);
    } else {
        deductLife();
        return false;
    }
    const float leftX = leftSock->position().x, rightX = rightSock->position().x;
    if (leftX - rightX > kApartSwapped || rightX - leftX > kApartOnTheirSides) {
        pass();
        return false;
    }
    reorderChild(target, kOver);
    isMoving = true;
    mechanics::startDrag(touchOrigin, touch);
    return true;
}

void TapOnTheSock::touchMoved(Touch* touch, const TouchEvent&) {
    if (target) mechanics::dragByDelta(target, touchOrigin, touch, mechanics::DragAxes::XOnly);
}

void TapOnTheSock::touchEnded(Touch*, const TouchEvent&) { isMoving = false; }

void TapOnTheSock::touchCancelled(Touch*, const TouchEvent&) { isMoving = false; }
