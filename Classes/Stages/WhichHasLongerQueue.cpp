// Stage 78: "Which queue is longer?" Each queue looks like one person: four men stand exactly one
// behind the other on the left, three women on the right. Dragged apart they can be counted, but
// they need not be: the left queue is the longer one.
// Solve: a tap on the left "Select". Wrong: the right "Select", or a touch on no button and no
// person. A touch on a stack picks up its lowest person, to drag anywhere; the buttons are tested
// first, so a person left over a button does not hide it. While someone is dragged other touches
// are ignored; a cancelled drag ends as a lifted one.
// Images: "72-man.png", "72-woman.png", "78-button.png" (both buttons).
#include "Stages/WhichHasLongerQueue.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(WhichHasLongerQueue);

namespace {
constexpr int kMen = 4;
constexpr int kWomen = 3;
} // namespace

void WhichHasLongerQueue::initStage() {
    const Size win = Director::get().winSize();
    objects.clear();
    for (int i = 0; i < kMen; ++i)
        objects.push_back(mechanics::addPicture(this, "72-man.png", 0.3f * win.width, 0.5f * win.height));
    for (int i = 0; i < kWomen; ++i)
        objects.push_back(mechanics::addPicture(this, "72-woman.png", 0.7f * win.width, 0.5f * win.height));
    leftSide = mechanics::addPicture(this, "78-button.png", 0.3f * win.width, 0.15f * win.height);
    rightSide = mechanics::addPicture(this, "78-button.png", 0.7f * win.width, 0.15f * win.height);
    for (Sprite* button : {leftSide, rightSide}) {
        const Size size = button->contentSize();
        mechanics::addLabel(button, "Select", 24, size.width / 2, size.height / 2);
    }
    target = nullptr;
    isMoving = false;
}

bool WhichHasLongerQueue::touchBegan(Touch* touch, const TouchEvent&) {
    if (isMoving) return false;
    if (Util::isSpriteTouchedWithTouch(touch, leftSide)) {
        pass();
        return false;
    }
    if (Util::isSpriteTouchedWithTouch(touch, rightSide)) {
        deductLife();
        return false;
    }
    for (Sprite* person : objects) {
        if (Util::isSpriteTouchedWithTouch(touch, person)) {
            target = person;
            mechanics::startDrag(touchOrigin, touch);
            isMoving = true;
            return true;
        }
    }
    deductLife();
    return false;
}

void WhichHasLongerQueue::touchMoved(Touch* touch, const TouchEvent&) {
    if (target) mechanics::dragByDelta(target, touchOrigin, touch);
}

void WhichHasLongerQueue::touchEnded(Touch*, const TouchEvent&) { isMoving = false; }

void WhichHasLongerQueue::touchCancelled(Touch*, const TouchEvent&) { isMoving = false; }
