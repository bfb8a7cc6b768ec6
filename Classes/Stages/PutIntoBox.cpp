// Stage 61: "Put everything into the box." Everything means everything: the two ducks, the orange,
// the ball, and also the five words of the sentence, which the stage lays over the instruction line
// itself and which can be dragged like the rest.
// Solve: drag each of the nine things until the finger (not the thing) enters the box's mouth; the
// thing spins into the box, and the drop that leaves nothing outside passes at once.
// Wrong: a touch that starts on none of the things still outside, the box included. A second finger
// while a thing is dragged is ignored, but a drop ends the drag at once: another finger may then
// take the next thing, and the first finger, still down, moves that one too. A thing let go
// elsewhere stays where it is, to be taken again.
// A cancelled drag ends as a lifted one, so the next touch is judged afresh. A thing left up in the
// bar's band cannot be taken again there; the time bar then ends the stage.
// Images: "63-box.png", "59-blackDuck.png", "59-yellowDuck.png", "68-orange.png", "28-ball.png".
#include "Stages/PutIntoBox.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <algorithm>

using namespace engine;

REGISTER_STAGE(PutIntoBox);

namespace {
// Things are hit on their unscaled image with this much more on each side.
constexpr float kAllowanceX = 10;
constexpr float kAllowanceY = 25;
constexpr float kDropTime = 0.5f;
constexpr float kDropSpin = 540;

struct Word {
    const char* text;
    float x;
};
// The sentence's first line, word by word, each with its trailing blank.
constexpr Word kWords[] = {
    {"Put ", 115}, {"everything ", 190}, {"into ", 270}, {"the ", 310}, {"box. ", 350}};

struct Item {
    const char* image;
    float x; // fraction of the width
    float scale;
};
constexpr Item kItems[] = {
    {"59-blackDuck.png", 0.3f, 0.5f},
    {"59-yellowDuck.png", 0.85f, 0.5f},
    {"68-orange.png", 0.7f, 0.5f},
    {"28-ball.png", 0.15f, 0.8f},
};
} // namespace

void PutIntoBox::initStage() {
    const Size win = Director::get().winSize();
    box = mechanics::addPicture(this, "63-box.png", 0.5f * win.width, 0.4f * win.height);
    stuff.clear();
    for (const Word& w : kWords) stuff.push_back(mechanics::addInstructionWord(this, w.text, w.x));
    for (const Item& item : kItems)
        stuff.push_back(
            mechanics::addPicture(this, item.image, item.x * win.width, 0.2f * win.height, item.scale));
    target = nullptr;
    isMoving = false;
}

Rect PutIntoBox::mouth() const {
    const Size size = box->textureRect().size;
    const Point at = box->position();
    return {at.x - size.width / 2 + 30, at.y + 10, size.width - 60, size.height / 2 - 30};
}

bool PutIntoBox::touchBegan(Touch* touch, const TouchEvent&) {
    if (isMoving) return false;
    isMoving = true;
    for (Node* thing : stuff) {
        if (Util::isSpriteTouchedWithTouch(touch, thing, kAllowanceX, kAllowanceY)) {
            target = thing;
            mechanics::startDrag(touchOrigin, touch);
            return true;
        }
    }
    deductLife();
    isMoving = false;
    return false;
}

void PutIntoBox::touchMoved(Touch* touch, const TouchEvent&) {
    if (!target) return;
    mechanics::dragByDelta(target, touchOrigin, touch);
    if (!mouth().containsPoint(Util::locationFromTouch(touch))) return;
    // Shrinks spinning into the box. A thing already dropped starts the same again and counts
    // nothing: it is no longer on the list.
    target->runAction(ScaleTo::create(kDropTime, 0));
    target->runAction(MoveTo::create(kDropTime, {box->position().x, box->position().y + 20}));
    target->runAction(RotateBy::create(kDropTime, kDropSpin));
    removeFromStuff(target);
}

void PutIntoBox::touchEnded(Touch*, const TouchEvent&) { isMoving = false; }

void PutIntoBox::touchCancelled(Touch*, const TouchEvent&) { isMoving = false; }

void PutIntoBox::removeFromStuff(Node* thing) {
    const auto it = std::find(stuff.begin(), stuff.end(), thing);
    if (it != stuff.end()) stuff.erase(it);
    // The drop lets a new drag start although this finger is still down.
    isMoving = false;
    if (stuff.empty()) pass();
}
