// Stage 38: a sideways traffic light shows red, green, yellow from left to right. Slide the yellow
// lamp left past the green one (or the green right past the yellow) and the lamps snap into the
// order red, yellow, green.
// Solve: drag the yellow lamp left until it stands wholly left of the green (touching allowed),
// or the green right until it stands wholly right of the yellow; the lamps then glide for 0.8 s
// and the stage passes 1.6 s after the goal. The goal is tested on every move of any claimed
// finger, and the lamp that follows is the one the last claimed touch took.
// Wrong: before the goal, a touch on neither lamp (the red counts as empty space); it also lets go
// of the dragged lamp. Touches during the snap are ignored. A lifted or cancelled finger simply
// stops moving its lamp.
// Images: "29-redlight.png", "29-greenlight.png", "29-yellowlight.png" (one width: side by side).
#include "Stages/FixTrafficLight.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(FixTrafficLight);

namespace {
// The dragged lamp is drawn above the other one; the red stays below both.
constexpr int kBackZ = 100;
constexpr int kFrontZ = 101;
constexpr float kSnapSeconds = 0.8f;
constexpr float kPassTick = 0.8f;
} // namespace

void FixTrafficLight::initStage() {
    const Size win = Director::get().winSize();
    const Point middle{0.5f * win.width, 0.4f * win.height};
    Ptr<Sprite> green = Sprite::create("29-greenlight.png");
    green->setPosition(middle);
    Sprite* red = addChild(Sprite::create("29-redlight.png"), 0);
    red->setPosition(middle.x - red->contentSize().width, middle.y);
    yellowLight = addChild(Sprite::create("29-yellowlight.png"), kBackZ);
    yellowLight->setPosition(middle.x + yellowLight->contentSize().width, middle.y);
    greenLight = addChild(green, kFrontZ);
    touchOrigin = {};
    touchedItem = 0;
    isMoving = false;
    isPass = false;
}

bool FixTrafficLight::touchBegan(Touch* touch, const TouchEvent&) {
    if (isMoving) return false;
    touchedItem = 0;
    // The yellow is tested first: where the two overlap, it wins.
    if (Util::isSpriteTouchedWithTouch(touch, yellowLight)) {
        reorderChild(yellowLight, kFrontZ);
        reorderChild(greenLight, kBackZ);
        touchedItem = 2;
    } else if (Util::isSpriteTouchedWithTouch(touch, greenLight)) {
        reorderChild(yellowLight, kBackZ);
        reorderChild(greenLight, kFrontZ);
        touchedItem = 1;
    } else {
        deductLife();
        return false;
    }
    mechanics::startDrag(touchOrigin, touch);
    return true;
}

void FixTrafficLight::touchMoved(Touch* touch, const TouchEvent&) {
    if (isMoving) return;
    if (touchedItem == 1) mechanics::dragByDelta(greenLight, touchOrigin, touch, mechanics::DragAxes::XOnly);
    if (touchedItem == 2) mechanics::dragByDelta(yellowLight, touchOrigin, touch, mechanics::DragAxes::XOnly);
    if (!(yellowLight->position().x + yellowLight->contentSize().width <= greenLight->position().x)) return;

    isMoving = true;
    const Size win = Director::get().winSize();
    yellowLight->runAction(MoveTo::create(kSnapSeconds, {0.5f * win.width, 0.4f * win.height}));
    greenLight->runAction(MoveTo::create(
        kSnapSeconds, {0.5f * win.width + yellowLight->boundingBox().size.width, 0.4f * win.height}));
    schedule(&FixTrafficLight::passStage, kPassTick);
}

// The first tick only arms the pass; the second, 1.6 s after the goal, passes.
void FixTrafficLight::passStage() {
    if (isPass) {
        passAfterTimer(&FixTrafficLight::passStage);
        return;
    }
    isPass = true;
}
