// Stage 59: the painting stands tilted 20 degrees to the left on its bottom edge. Only its top
// can be grabbed: a 100 by 100 square centred on the top edge, measured along the tilted painting,
// so a screen point can be inside at one tilt and outside at another.
// Solve: grab the top and move the finger until the painting stands within 1 degree of upright
// (straight above its bottom centre); the stage passes on that move, without waiting for the
// release. A move exactly onto the bottom centre points nowhere and keeps the tilt.
// Wrong: a touch anywhere else, the rest of the painting included. A painting turned upside down
// and let go leaves its top below the screen; the time bar then ends the stage. A lifted or
// cancelled finger simply stops turning it.
// Images: "54-painting.png" (upright at rotation 0), "transparent-100px-sq.png" (the grab square).
#include "Stages/AdjustPainting.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <optional>

using namespace engine;

REGISTER_STAGE(AdjustPainting);

namespace {
constexpr float kStartTilt = -20;
// Strictly within this many degrees of upright passes.
constexpr float kUprightWithin = 1;
} // namespace

void AdjustPainting::initStage() {
    const Size win = Director::get().winSize();
    painting = addChild(Sprite::create("54-painting.png"));
    painting->setAnchorPoint({0.5f, 0});
    painting->setPosition(0.5f * win.width, 0.15f * win.height);
    painting->setRotation(kStartTilt);
    const Size size = painting->contentSize();
    targetArea = painting->addChild(Sprite::create("transparent-100px-sq.png"));
    targetArea->setPosition(size.width / 2, size.height);
}

bool AdjustPainting::touchBegan(Touch* touch, const TouchEvent&) {
    // In the square's own space the painting's tilt is undone; its origin is the lower-left corner.
    const Point inSquare = targetArea->convertToNodeSpace(Util::locationFromTouch(touch));
    const Size square = targetArea->boundingBox().size;
    if (Rect({0, 0}, square).containsPoint(inSquare)) return true;
    deductLife();
    return false;
}

void AdjustPainting::touchMoved(Touch* touch, const TouchEvent&) {
    const std::optional<float> angle =
        mechanics::angleTowardTouch(painting->position(), Util::locationFromTouch(touch));
    if (!angle) return;
    painting->setRotation(*angle);
    if (*angle > -kUprightWithin && *angle < kUprightWithin) pass();
}
