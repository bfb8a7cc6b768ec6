// Stage 41: tap the red circle three times, quickly. A countdown above it urges haste, but it
// decides nothing; after the second tap the circle turns green, and a green circle is not the red
// circle: the player has to wait about 2 s until it is red again.
// Solve: two taps, wait for red, a third tap. Wrong: a tap off the circle, or on it while green
// (the count stays).
// Images: "red-circle.png", "green-circle.png" (the same size; each is made from the image file
// outside the texture cache when the circle changes colour).
#include "Stages/RedCircle3TimesQuick.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <cstdio>

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(RedCircle3TimesQuick);

void RedCircle3TimesQuick::initStage() {
    const Size win = Director::get().winSize();
    circle = addPicture(this, "red-circle.png", 0.5f * win.width, 0.3f * win.height);
    timerLbl = addLabel(this, "5.0 s", 40, circle->position().x,
                        circle->position().y + circle->contentSize().height / 2 + 30);
    isRed = true;
    numOfClicks = 0;
    timeLeftInSec = 5.0f;
    schedule(&RedCircle3TimesQuick::onTimer, 0.1f);
}

bool RedCircle3TimesQuick::touchBegan(Touch* touch, const TouchEvent&) {
    if (!Util::isSpriteTouchedWithTouch(touch, circle) || !isRed) {
        deductLife();
        return false;
    }
    click();
    ++numOfClicks;
    if (numOfClicks == 2) {
        circle->setTexture(Director::get().textureCache().textureFromImage("green-circle.png"));
        isRed = false;
        schedule(&RedCircle3TimesQuick::turnBackToRed, 2.0f);
    }
    if (numOfClicks >= 3) playNextStage();
    return false;
}

void RedCircle3TimesQuick::onTimer(float dt) {
    if (timeLeftInSec >= 0) {
        timeLeftInSec -= dt;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(timeLeftInSec));
        timerLbl->setString(text);
    } else {
        timerLbl->setString("Hurry up!!");
        unschedule(&RedCircle3TimesQuick::onTimer);
    }
}

// Never stopped: once red again, setting the red image each time changes nothing on the screen.
void RedCircle3TimesQuick::turnBackToRed() {
    circle->setTexture(Director::get().textureCache().textureFromImage("red-circle.png"));
    isRed = true;
}
