// Stage 75: tap them in alphabetical order. The eye reads left to right, but apple, bananas,
// cherries stand right to left.
// Solve: the apple, the bananas, the cherries (30 points of allowance each). Wrong: any tap off
// the fruit due; the fruit tapped so far stay gone.
// Images: "75-bananas.png", "75-apple.png", "75-cherries.png".
#include "Stages/TapThemInOrder.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(TapThemInOrder);

namespace {
constexpr float kFruitScale = 0.8f;
} // namespace

void TapThemInOrder::initStage() {
    const Size win = Director::get().winSize();
    Sprite* bananas = addPicture(this, "75-bananas.png", 0.5f * win.width, 0.4f * win.height, kFruitScale);
    Sprite* apple = addPicture(this, "75-apple.png", 0.8f * win.width, 0.4f * win.height, kFruitScale);
    Sprite* cherries = addPicture(this, "75-cherries.png", 0.2f * win.width, 0.4f * win.height, kFruitScale);
    sprites = {apple, bananas, cherries};
    nowIndex = 0;
}

bool TapThemInOrder::touchBegan(Touch* touch, const TouchEvent&) {
    Sprite* due = sprites[static_cast<size_t>(nowIndex)];
    if (Util::isSpriteTouchedWithTouch(touch, due, 30)) {
        due->setVisible(false);
        click();
        ++nowIndex;
    } else {
        deductLife();
    }
    if (nowIndex == static_cast<int32_t>(sprites.size())) playNextStage();
    return false;
}
