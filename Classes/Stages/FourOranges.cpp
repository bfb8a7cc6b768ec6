// Stage 28: tap the orange four times. There are two oranges, but the sliced one is no longer
// an orange to tap: only the whole one counts.
// Solve: four taps on "68-orange.png". Wrong: any other tap, the slices included; the taps made
// so far stay.
// Images: "68-orange.png", "68-sliceOrangeEdit.png".
#include "Stages/FourOranges.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(FourOranges);

void FourOranges::initStage() {
    const Size win = Director::get().winSize();
    orange = addPicture(this, "68-orange.png", 0.25f * win.width, 0.4f * win.height);
    orangeSlices = addPicture(this, "68-sliceOrangeEdit.png", 0.7f * win.width, 0.4f * win.height);
    tapCount = 0;
}

bool FourOranges::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, orange)) {
        ++tapCount;
        click();
        if (tapCount == 4) playNextStage();
    } else {
        deductLife();
    }
    return false;
}
