// Stage 32: take the gold bar from under a heavy stone. The stone follows the fingers upward only,
// and the more fingers lie on it, the higher it goes before it slips and falls back: with one
// finger the lifting finger may climb to y 128, with two to 192, with three or more to 256.
// Solve: three fingers on the stone (45 points beside it count), lifted together until the stone
// stands out of the bar's drawn box, then, while they hold it, a further finger that begins on the
// bar away from the stone. Wrong: a touch that begins in the band just under the bar (y 260 to
// 265), at most one per event. A finger that is cancelled no longer holds the stone: with none
// left on it, it falls back, and the stone has to come out of the bar's box again before a touch
// on the bar takes it.
// Images: "gold-bar.png" (drawn at 0.8), "stone.png".
#include "Stages/GoldBar.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(GoldBar);

void GoldBar::initStage() {
    const Size win = Director::get().winSize();
    goldBar = mechanics::addPicture(this, "gold-bar.png", 0.5f * win.width, 0.25f * win.height, 0.8f);
    stone = mechanics::addPicture(this, "stone.png", 0.5f * win.width, 0.25f * win.height);
    initX = stone->position().x;
    initY = stone->position().y;
    isMoving = false;
    isShow = false;
}

void GoldBar::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
    LiftingStage::touchesBegan(touches, event);
    if (!isShow) return;
    for (const Touch* touch : touches) {
        if (!Util::isSpriteTouchedWithTouch(touch, stone, mechanics::kLiftAllowance) &&
            Util::isSpriteTouchedWithTouch(touch, goldBar)) {
            pass();
            return;
        }
    }
}

void GoldBar::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
    if (!isMoving) return;
    const mechanics::LiftStep step = mechanics::liftStep(stone, touchOrigin, touches, event);
    const double y = step.liftingY, h = Director::get().winSize().height;
    if ((step.fingers <= 1 && y > 0.4 * h) || (step.fingers <= 2 && y > 0.6 * h) || y > 0.8 * h) {
        fallOff(stone);
        return;
    }
    isShow = !goldBar->boundingBox().containsRect(stone->boundingBox());
}

void GoldBar::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
    if (fallOffUnlessHeld(touches, event)) return;
    // The fingers that stay must show the bar again at their next move.
    isShow = false;
}

void GoldBar::fallOff(Sprite* node) {
    LiftingStage::fallOff(node);
    isShow = false;
}
