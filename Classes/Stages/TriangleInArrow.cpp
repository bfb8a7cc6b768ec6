// Stage 54: "Follow the arrow!" A big arrow points left; tapping it does nothing useful, but the
// arrow itself can be pushed the way it points, off the left edge of the screen.
// Solve: take the arrow and drag it left (it moves sideways only) until its centre is at x -7 or
// less, then let go: only a release decides, never a move. Dropped short of that, the arrow stays
// and can be taken again by the part still on the screen. The arrow is drawn at 0.8 but is hit
// over its whole image, a little beyond what is drawn.
// Wrong: a touch that begins off the arrow, also while another finger drags it. A cancelled drag
// leaves the arrow where it was and judges nothing.
// Images: "44-arrow.png".
#include "Stages/TriangleInArrow.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(TriangleInArrow);

namespace {
// The arrow's centre this far past the left edge, or further, at a release.
constexpr float kPassAtOrLeftOfX = -7;
} // namespace

void TriangleInArrow::initStage() {
    const Size win = Director::get().winSize();
    triangle = mechanics::addPicture(this, "44-arrow.png", 0.5f * win.width, 0.4f * win.height, 0.8f);
    touchOrigin = Point{};
}

bool TriangleInArrow::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, triangle)) {
        mechanics::startDrag(touchOrigin, touch);
        return true;
    }
    deductLife();
    return false;
}

void TriangleInArrow::touchMoved(Touch* touch, const TouchEvent&) {
    mechanics::dragByDelta(triangle, touchOrigin, touch, mechanics::DragAxes::XOnly);
}

void TriangleInArrow::touchEnded(Touch*, const TouchEvent&) {
    if (triangle->position().x <= kPassAtOrLeftOfX) pass();
}
