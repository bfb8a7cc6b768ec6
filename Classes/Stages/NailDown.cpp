// Stage 26: hammer the nail in with eight taps. It is drawn smaller after every tap (0.51 by the
// eighth), but it keeps the hit area of its full-size image, so a tap just beside the drawn nail
// still counts.
// Solve: eight taps on "24-nail.png". Wrong: any other tap; the taps made so far stay.
// Images: "24-nail.png", "24-board.png" (under it).
#include "Stages/NailDown.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(NailDown);

void NailDown::initStage() {
    const Size win = Director::get().winSize();
    // The board only shows where the nail goes; a tap on it is a miss like any other.
    addPicture(this, "24-board.png", 0.5f * win.width, 0.4f * win.height - 22);
    nail = addPicture(this, "24-nail.png", 0.5f * win.width, 0.4f * win.height);
    tapCount = 0;
}

bool NailDown::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, nail)) {
        ++tapCount;
        nail->setScale(nail->scale() - 0.07f);
        click();
        if (tapCount == 8) playNextStage();
    } else {
        deductLife();
    }
    return false;
}
