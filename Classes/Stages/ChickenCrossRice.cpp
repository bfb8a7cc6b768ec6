// Stage 25: "Help the chicken cross the road, again!" The road stays put this time; the chicken
// follows its food, so the rice pile behind it is what the player moves.
// Solve: take the rice and drag it right (it moves sideways only) until the finger is more than
// 150 points right of the road's centre. The chicken then hops across to just left of the rice and
// turns to peck; the stage passes at the second tick of a 0.8 s timer, 1.6 s after the goal, when
// the hop is over.
// Wrong: before the goal, a touch that begins off the rice. From the goal on every touch is
// ignored and costs nothing. Nothing is kept between touches but where the rice lies, so lifting
// or cancelling a finger changes nothing.
// Images: "road.png", "chicken.png", "rice-pile.png".
#include "Stages/ChickenCrossRice.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(ChickenCrossRice);

namespace {
// How far right of the road's centre the finger takes the rice.
constexpr float kGoalPastRoad = 150;
// Where the chicken lands, left of the rice.
constexpr float kLandLeftOfRice = 60;
} // namespace

void ChickenCrossRice::initStage() {
    const Size win = Director::get().winSize();
    road = addPicture(this, "road.png", 0.5f * win.width, 0.32f * win.height);
    const float roadLeft = road->position().x - road->contentSize().width / 2;
    chicken = addPicture(this, "chicken.png", roadLeft - 30, 0.38f * win.height);
    rice = addPicture(this, "rice-pile.png", roadLeft - 110, 0.3f * win.height);
    isMoving = false;
    isPass = false;
    touchOrigin = Point{};
}

bool ChickenCrossRice::touchBegan(Touch* touch, const TouchEvent&) {
    if (isMoving) return false;
    if (!Util::isSpriteTouchedWithTouch(touch, rice)) {
        deductLife();
        return false;
    }
    mechanics::startDrag(touchOrigin, touch);
    return true;
}

void ChickenCrossRice::touchMoved(Touch* touch, const TouchEvent&) {
    if (isMoving) return;
    mechanics::dragByDelta(rice, touchOrigin, touch, mechanics::DragAxes::XOnly);
    if (!(Util::locationFromTouch(touch).x > road->position().x + kGoalPastRoad)) return;

    isMoving = true;
    const Size win = Director::get().winSize();
    const Point landing{rice->position().x - kLandLeftOfRice, 0.4f * win.height};
    chicken->runAction(Sequence::create({JumpTo::create(1.2f, landing, 10, 6), RotateBy::create(0.2f, 30)}));
    schedule(&ChickenCrossRice::passStage, 0.8f);
}

void ChickenCrossRice::passStage(float) {
    if (isPass) {
        passAfterTimer(&ChickenCrossRice::passStage);
        return;
    }
    isPass = true;
}
