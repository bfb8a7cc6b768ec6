// Stage 1, the first of the game: tap the red circle three times.
// Solve: three taps on "red-circle.png". Wrong: any other tap that reaches the stage.
// Images: "red-circle.png".
#include "Stages/RedCircle3Times.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(RedCircle3Times);

void RedCircle3Times::initStage() {
    const Size win = Director::get().winSize();
    circle = addPicture(this, "red-circle.png", 0.5f * win.width, 0.4f * win.height);
    numOfClicks = 0;
}

bool RedCircle3Times::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, circle)) {
        click();
        ++numOfClicks;
        if (numOfClicks >= 3) playNextStage();
    } else {
        deductLife();
    }
    return false;
}
