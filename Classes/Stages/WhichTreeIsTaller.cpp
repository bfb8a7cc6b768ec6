// Stage 77: which tree is the tallest? The outer trees stand higher on the screen, but measured
// from its own roots the middle tree is the tallest.
// Solve: a tap within 30 points of the middle tree, even where that overlaps an outer tree (the
// outer trees are never tested). Wrong: any other tap.
// Images: "77-tree3a.png", "77-tree2a.png", "77-tree1a.png".
#include "Stages/WhichTreeIsTaller.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(WhichTreeIsTaller);

void WhichTreeIsTaller::initStage() {
    const Size win = Director::get().winSize();
    addPicture(this, "77-tree3a.png", 0.2f * win.width, 0.25f * win.height);
    addPicture(this, "77-tree2a.png", 0.8f * win.width, 0.25f * win.height);
    answer = addPicture(this, "77-tree1a.png", 0.5f * win.width, 0.28f * win.height);
}

bool WhichTreeIsTaller::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, answer, 30));
    return false;
}
