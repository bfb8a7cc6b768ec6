// Stage 37: the arrow points east; north is up, and north-north-east lies between. Any finger,
// anywhere, turns the arrow toward itself as it moves; the direction is judged when a finger lifts.
// Solve: drag until the arrow points strictly between 15 and 45 degrees clockwise from straight
// up (say, to 50 right of and 100 above the arrow's centre), then let go. Any lifted finger judges
// the direction the last move left, so a second finger tapped while the first holds the arrow in
// range passes too. A move exactly onto the arrow's centre points nowhere and keeps the direction.
// Wrong: none; a release out of range does nothing. A cancelled finger is forgotten unjudged.
// Images: "69-arrow.png" (points straight up at rotation 0).
#include "Stages/WhereIsTheNorth.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <optional>

using namespace engine;

REGISTER_STAGE(WhereIsTheNorth);

namespace {
// North-north-east, with room either side; both bounds themselves are out.
constexpr float kLowestAngle = 15;
constexpr float kHighestAngle = 45;
} // namespace

void WhereIsTheNorth::initStage() {
    const Size win = Director::get().winSize();
    arrow = mechanics::addPicture(this, "69-arrow.png", 0.5f * win.width, 0.4f * win.height);
    arrow->setRotation(90);
}

bool WhereIsTheNorth::touchBegan(Touch*, const TouchEvent&) { return true; }

void WhereIsTheNorth::touchMoved(Touch* touch, const TouchEvent&) {
    const std::optional<float> angle =
        mechanics::angleTowardTouch(arrow->position(), Util::locationFromTouch(touch));
    if (!angle) return;
    arrowAngle = *angle;
    arrow->setRotation(arrowAngle);
}

void WhereIsTheNorth::touchEnded(Touch*, const TouchEvent&) {
    if (arrowAngle > kLowestAngle && arrowAngle < kHighestAngle) pass();
}
