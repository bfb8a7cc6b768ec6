// Stage 64: four things are hidden in a box: two ducks, an orange and a ball. Turned upside down
// and shaken, the box throws them out one at a time, in an order shuffled at the start.
// Solve: while the phone is upside down (x above 0, y and z within 0.5 of level), a reading
// whose x lies more than 0.3 below the one before throws the next thing, if none is in flight;
// the stage passes when the fourth has flown, 0.5 s after its throw, with no click of its own.
// Wrong: every touch.
// Images: "63-box.png", "59-blackDuck.png", "59-yellowDuck.png", "68-orange.png", "28-ball.png".
#include "Stages/GetOutOfBox.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <utility>

using namespace engine;

REGISTER_STAGE(GetOutOfBox);

namespace {
struct Item {
    const char* image;
    float scale;
};
constexpr Item kItems[] = {
    {"59-blackDuck.png", 0.5f}, {"59-yellowDuck.png", 0.5f}, {"68-orange.png", 0.5f}, {"28-ball.png", 0.8f}};
} // namespace

void GetOutOfBox::initStage() {
    const Size win = Director::get().winSize();
    mechanics::addPicture(this, "63-box.png", 0.5f * win.width, 0.4f * win.height);
    stuff.clear();
    stuff.reserve(4);
    for (const Item& item : kItems) {
        Sprite* thing =
            mechanics::addPicture(this, item.image, 0.5f * win.width, 0.55f * win.height, item.scale);
        thing->setVisible(false);
        stuff.push_back(thing);
    }
    // Each place in turn swaps with one picked by the draw's two lowest bits (it may pick itself,
    // or a place already settled), which favours some orders; the drawing order stays.
    for (size_t i = 0; i < stuff.size(); ++i) std::swap(stuff[i], stuff[mechanics::randomMod(4)]);
    getCount = 0;
    isDone = true;
    lastX = 0.5f;
}

void GetOutOfBox::accelerometer(const Acceleration& a) {
    const bool upsideDown = mechanics::isBetween(a.z, -0.5f, 0.5f) &&
                            mechanics::isBetween(a.y, -0.5f, 0.5f) && mechanics::isAbove(a.x, 0.0f);
    // The drop is measured against the reading just before, whatever that one was.
    const bool dropped = mechanics::isDrop(lastX, a.x, 0.3f);
    if (!upsideDown || !dropped || !isDone) return;
    isDone = false;
    Sprite* thing = stuff[static_cast<size_t>(getCount++)];
    thing->setVisible(true);
    const Size win = Director::get().winSize();
    // Out over the top edge: down, for a player holding the phone upside down.
    thing->runAction(Sequence::create({MoveTo::create(0.5f, {0.5f * win.width, 1.25f * win.height}),
                                       CallFunc::create(this, &GetOutOfBox::checkResult)}));
    click();
}

void GetOutOfBox::checkResult() {
    if (getCount == static_cast<int32_t>(stuff.size())) {
        playNextStage();
        return;
    }
    isDone = true;
}

bool GetOutOfBox::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
