// Stage 3: which one is the hottest? The oven and the kettle only look hot; the candle is the
// one thing actually burning.
// Solve: a tap on the candle, within 60 points beside and 30 points above or below its unscaled
// image. Wrong: any other tap.
// Images: "25-oven.png", "25-kettle.png", "30-candlelit.png".
#include "Stages/WhichHotter.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(WhichHotter);

void WhichHotter::initStage() {
    const Size win = Director::get().winSize();
    addPicture(this, "25-oven.png", 0.2f * win.width, 0.4f * win.height, 0.7f);
    addPicture(this, "25-kettle.png", 0.5f * win.width, 0.4f * win.height, 0.9f);
    candle = addPicture(this, "30-candlelit.png", 0.8f * win.width, 0.4f * win.height, 0.7f);
}

bool WhichHotter::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, candle, 60, 30));
    return false;
}
