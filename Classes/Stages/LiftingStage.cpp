// See LiftingStage.h; the lift itself is the shared mechanics' (grabLift, liftStep, dropToRest).
#include "Stages/LiftingStage.h"

#include "Stages/StageMechanics.h"
#include "Util.h"

using namespace engine;

// Starts a lift when touches begin and ends it when they leave. Each way down goes through the
// virtual fallOff, so a stage's override can reset its own state; initX and initY must be set
// beforehand.
void LiftingStage::touchesBegan(const TouchSet& touches, const TouchEvent&) {
    for (const Touch* touch : touches) {
        if (Util::locationFromTouch(touch).y >= mechanics::kInstructionLineY) {
            deductLife();
            break;
        }
    }
    mechanics::grabLift(lifted(), initY, isMoving, touchOrigin, touches);
}

// Unlike a cancel, a finger left anywhere, even off the node, prevents the fall here.
void LiftingStage::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
    if (mechanics::isEveryFingerLeaving(touches, event)) fallOff(lifted());
}

void LiftingStage::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
    fallOffUnlessHeld(touches, event);
}

bool LiftingStage::fallOffUnlessHeld(const TouchSet& cancelled, const TouchEvent& event) {
    // Cancelled fingers are taken out first so that they can't count as holding the node.
    const TouchSet staying = mechanics::touchesExcept(event.allTouches(), cancelled);
    if (mechanics::countTouchesOn(staying, lifted(), mechanics::kLiftAllowance) > 0) return false;
    fallOff(lifted());
    return true;
}

void LiftingStage::fallOff(Sprite* node) {
    mechanics::dropToRest(node, {initX, initY});
    // While this is false, GoldBar::touchesMoved ignores fingers still down.
    isMoving = false;
}
