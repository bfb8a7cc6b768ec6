// Stage 63: which one has four holes? The straw has two and the socket shows its holes, but a
// t-shirt has four: the neck, two sleeves and the waist.
// Solve: a tap on the t-shirt. Wrong: any other tap.
// Images: "62-straw.png", "62-socket.png", "62-tshirt.png".
#include "Stages/FourHoles.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(FourHoles);

void FourHoles::initStage() {
    const Size win = Director::get().winSize();
    s1 = addPicture(this, "62-straw.png", 0.5f * win.width, 0.4f * win.height);
    s2 = addPicture(this, "62-socket.png", 0.8f * win.width, 0.4f * win.height);
    s3 = addPicture(this, "62-tshirt.png", 0.2f * win.width, 0.4f * win.height);
}

bool FourHoles::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, s3));
    return false;
}
