// Stage 22: "No smoking here!" beside a no-smoking sign and an ashtray of burning cigarettes. The
// sign looks like the thing to press; the answer is to rub the cigarettes out with a finger. They
// fade as they are rubbed, showing the stubbed-out ends beneath, and are gone after 50 rubbing
// moves; ten more put the smoke out for good.
// Solve: a finger put down anywhere but on the sign, then 60 moves inside the cigarettes' patch
// (x 15 to 110, y 65 to 205), in one stroke or several. The patch is fixed on the screen; moves
// outside it count nothing, and the finger stays followed. Wrong: a touch that begins on the sign
// (it is not followed). Nothing restores the count, so a cancelled finger needs no clearing.
// Images: "cigarettes-off.png" (under), "cigarettes.png" (the rubbed picture), "no-sign.png".
#include "Stages/NoSmoking.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(NoSmoking);

namespace {
constexpr int16_t kRubStart = 50;
// Where the cigarettes and their smoke are drawn, whatever the picture's opacity.
constexpr Rect kRubPatch{15, 65, 95, 140};
} // namespace

void NoSmoking::initStage() {
    const Size win = Director::get().winSize();
    addPicture(this, "cigarettes-off.png", 0.25f * win.width, 0.38f * win.height);
    cigarettes = addPicture(this, "cigarettes.png", 0.25f * win.width, 0.5f * win.height);
    noSign = addPicture(this, "no-sign.png", 0.7f * win.width, 0.4f * win.height);
    numOfMoves = kRubStart;
}

bool NoSmoking::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, noSign)) {
        deductLife();
        return false;
    }
    return true;
}

void NoSmoking::touchMoved(Touch* touch, const TouchEvent&) {
    const bool inPatch = kRubPatch.containsPoint(Util::locationFromTouch(touch));
    if (mechanics::rubMove(numOfMoves, kRubStart, inPatch, cigarettes)) pass();
}
