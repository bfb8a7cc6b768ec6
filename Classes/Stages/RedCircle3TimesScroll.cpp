// Stage 35: tap the red circle three times, but the only circle on the screen is green: the red
// one waits below the bottom edge until the player drags the scene up.
// Solve: a drag that starts on empty space below y 232 and climbs, lifting both circles until the
// red one's centre reaches y 120 (then the scene stays put), then three taps on the red circle.
// Wrong: a tap on the green circle; a touch that begins above y 232 off the circles. Moving the
// finger down scrolls nothing. The followed touch keeps no state beyond where it last moved the
// circles, which the next claimed touch sets afresh, so a cancelled touch needs no clearing.
// Images: "red-circle.png", "green-circle.png".
#include "Stages/RedCircle3TimesScroll.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <optional>

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(RedCircle3TimesScroll);

namespace {
// The red circle's height at which the scroll stops for good.
constexpr float kScrollStopY = 120;
} // namespace

void RedCircle3TimesScroll::initStage() {
    const Size win = Director::get().winSize();
    greenCircle = addPicture(this, "green-circle.png", 0.5f * win.width, 0.4f * win.height);
    redCircle = addPicture(this, "red-circle.png", 0.5f * win.width, -0.4f * win.height);
    numOfClicks = 0;
}

bool RedCircle3TimesScroll::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, redCircle)) {
        ++numOfClicks;
        click();
        if (numOfClicks >= 3) playNextStage();
        return false;
    }
    if (Util::isSpriteTouchedWithTouch(touch, greenCircle) ||
        Util::locationFromTouch(touch).y > mechanics::kNearInstructionY) {
        deductLife();
        return false;
    }
    mechanics::startDrag(touchOrigin, touch);
    return true;
}

void RedCircle3TimesScroll::touchMoved(Touch* touch, const TouchEvent&) {
    if (!(redCircle->position().y < kScrollStopY)) return;
    const std::optional<float> rise = mechanics::upwardDelta(touchOrigin, touch);
    if (!rise) return;
    for (Sprite* circle : {redCircle, greenCircle})
        circle->setPosition(circle->position().x, circle->position().y + *rise);
}
