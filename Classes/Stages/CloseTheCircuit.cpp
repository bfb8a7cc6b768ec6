// Stage 57: light the bulb. Its wire is cut at the bottom of the screen, and the player's fingers
// have to bridge the gap: both bare ends held at the same time close the circuit.
// Solve: a finger on one end's area (x 80 to 180 or 300 to 400, y 0 to 60; lower and left edges
// inside) held while another finger lands on the other's; the bulb lights and the stage passes
// 1 s later, even if the fingers lift. Wrong: every touch that begins outside both areas. A
// finger that lifts inside an area frees that end; one that slid out first keeps holding it. A
// cancelled finger frees the end it began on.
// Images: "51-leftwire.png", "51-rightwire.png", "40-lightOff.png", "40-lightOn.png".
#include "Stages/CloseTheCircuit.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(CloseTheCircuit);

void CloseTheCircuit::initStage() {
    const Size win = Director::get().winSize();
    mechanics::addPicture(this, "51-leftwire.png", 0.1f * win.width, 0.1f * win.height);
    mechanics::addPicture(this, "51-rightwire.png", 0.9f * win.width, 0.1f * win.height);
    lightBulb = mechanics::addPicture(this, "40-lightOff.png", 0.5f * win.width, 0.4f * win.height);
}

bool CloseTheCircuit::touchBegan(Touch* touch, const TouchEvent&) {
    const Point p = Util::locationFromTouch(touch);
    bool claimed = true;
    if (left.containsPoint(p)) {
        isLeftTouched = true;
        beganOnLeft[touch->id()] = true;
    } else if (right.containsPoint(p)) {
        isRightTouched = true;
        beganOnLeft[touch->id()] = false;
    } else {
        deductLife();
        claimed = false;
    }
    if (isLeftTouched && isRightTouched) {
        lightBulb->setTexture(Director::get().textureCache().textureFromImage("40-lightOn.png"));
        schedule(&CloseTheCircuit::onSuccess, 1.0f);
    }
    return claimed;
}

void CloseTheCircuit::touchEnded(Touch* touch, const TouchEvent&) {
    beganOnLeft.erase(touch->id());
    const Point p = Util::locationFromTouch(touch);
    if (left.containsPoint(p))
        isLeftTouched = false;
    else if (right.containsPoint(p))
        isRightTouched = false;
}

void CloseTheCircuit::touchCancelled(Touch* touch, const TouchEvent&) {
    const auto it = beganOnLeft.find(touch->id());
    if (it == beganOnLeft.end()) return;
    (it->second ? isLeftTouched : isRightTouched) = false;
    beganOnLeft.erase(it);
}

void CloseTheCircuit::onSuccess() { passAfterTimer(&CloseTheCircuit::onSuccess); }
