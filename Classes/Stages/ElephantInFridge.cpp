// Stage 13: "Put the elephant in the fridge." An elephant picture stands beside a fridge, but no
// elephant fits in a fridge: the word "elephant" of the instruction line is the one that goes in.
// Solve: take the word (its lower part: above y 265 the bar takes the touch), drag it onto the
// fridge and let go with the word's centre inside the fridge's rectangle (its left and lower edges
// count, its right and upper edges do not). Only the release decides: dragging the word across
// the fridge passes nothing, and a word dropped elsewhere stays there to be taken again.
// Wrong: a touch on the elephant picture or on the fridge. Empty space costs nothing. A cancelled
// drag leaves the word where it was and judges nothing.
// The word can be dragged up into the bar's band, where no touch can take it again; the time bar
// then ends the stage, as it does when the player never finds the trick.
// Images: "fridge.png", "42-elephant.png".
#include "Stages/ElephantInFridge.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(ElephantInFridge);

void ElephantInFridge::initStage() {
    const Size win = Director::get().winSize();
    fridge = addPicture(this, "fridge.png", 0.2f * win.width, 0.35f * win.height);
    elephant = addPicture(this, "42-elephant.png", 0.7f * win.width, 0.4f * win.height);
    elephantLbl = mechanics::addInstructionWord(this, "elephant", 206);
    touchOrigin = Point{};
}

bool ElephantInFridge::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, elephantLbl)) {
        mechanics::startDrag(touchOrigin, touch);
        return true;
    }
    if (Util::isSpriteTouchedWithTouch(touch, elephant) || Util::isSpriteTouchedWithTouch(touch, fridge))
        deductLife();
    return false;
}

void ElephantInFridge::touchMoved(Touch* touch, const TouchEvent&) {
    mechanics::dragByDelta(elephantLbl, touchOrigin, touch);
}

void ElephantInFridge::touchEnded(Touch*, const TouchEvent&) {
    if (Util::isSpriteTouchedWithCGPoint(elephantLbl->position(), fridge)) pass();
}
