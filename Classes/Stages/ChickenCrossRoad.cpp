// Stage 21: "Help the chicken cross the road." The chicken stands left of the road with a rice
// pile behind it; the chicken cannot be moved, but the road can: pulled left past the chicken, it
// leaves the chicken on its far side.
// Solve: take the road and move the finger left of the chicken's x minus 20. While the finger is
// left of the road's starting x (240) the road's centre sits under the finger; right of it the
// road stays where it was last left. The pass depends on the finger alone, on any move.
// Wrong: a touch that begins off the road (the chicken, the rice, empty space). Nothing is kept
// between touches, so lifting or cancelling a finger changes nothing.
// Images: "road.png", "chicken.png", "rice-pile.png".
#include "Stages/ChickenCrossRoad.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(ChickenCrossRoad);

void ChickenCrossRoad::initStage() {
    const Size win = Director::get().winSize();
    road = addPicture(this, "road.png", 0.5f * win.width, 0.32f * win.height);
    originalRoadX = static_cast<int16_t>(road->position().x);
    const float roadLeft = road->position().x - road->contentSize().width / 2;
    chicken = addPicture(this, "chicken.png", roadLeft - 30, 0.38f * win.height);
    addPicture(this, "rice-pile.png", roadLeft - 110, 0.3f * win.height);
}

bool ChickenCrossRoad::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, road)) return true;
    deductLife();
    return false;
}

void ChickenCrossRoad::touchMoved(Touch* touch, const TouchEvent&) {
    mechanics::followXBelow(road, touch, originalRoadX);
    if (Util::locationFromTouch(touch).x < chicken->position().x - 20) pass();
}
