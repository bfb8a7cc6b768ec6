// Stage 51: a penguin frozen in a block of ice. Tipping the phone down on the right slides the
// block across the screen; it breaks against the far side and the penguin stands free.
// Solve: one reading with y below -0.5: a 1.0 s slide, the ice breaks, and the stage passes 1.0 s
// later, whatever the phone does meanwhile. Wrong: every touch, also during the slide and the wait.
// Images: "43-penguin.png", "43-ice.png" (over the penguin, see-through), "43-iceCrushed.png".
#include "Stages/SaveThePenguin.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(SaveThePenguin);

void SaveThePenguin::initStage() {
    const Size win = Director::get().winSize();
    penguin = mechanics::addPicture(this, "43-penguin.png", 0.3f * win.width, 0.4f * win.height);
    ice = mechanics::addPicture(this, "43-ice.png", 0.3f * win.width, 0.4f * win.height);
    ice->setOpacity(200);
    iceCrush = mechanics::addPicture(this, "43-iceCrushed.png", 0.8f * win.width, 0.2f * win.height);
    iceCrush->setVisible(false);
    inAction = false;
}

void SaveThePenguin::accelerometer(const Acceleration& a) {
    if (inAction || !mechanics::isBelow(a.y, -0.5f)) return;
    inAction = true;
    const Size win = Director::get().winSize();
    const Ptr<MoveTo> slide = MoveTo::create(1.0f, {0.8f * win.width, 0.4f * win.height});
    ice->runAction(Sequence::create({slide, CallFunc::create(this, &SaveThePenguin::touchFloor)}));
    penguin->runAction(slide->clone());
}

void SaveThePenguin::touchFloor() {
    ice->setVisible(false);
    iceCrush->setVisible(true);
    schedule(&SaveThePenguin::onTimer, 1.0f);
}

void SaveThePenguin::onTimer() { passAfterTimer(&SaveThePenguin::onTimer); }

bool SaveThePenguin::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
