// Small helpers for the mechanics several stages share. Stages call them (composition); each
// stage keeps its own fields (touchOrigin, numOfMoves, num, ...) and passes them in by reference.
//   instruction word: a label of the stage's own laid under a blank of the instruction line
//   choice grid:      labels in list order placed by index; the first one hit decides
//   drag by delta:    a node follows the finger's movement, not its position
//   rub counter:      qualifying moves fade a node; the stage passes at -10
//   number counter:   " - " number " + " and a done button, 0 to 9
//   posture test:     one reading against single-precision bounds widened to double, strict
//   posture held:     a timer's ticks counted while every reading stays in the posture
//   shake, swing, drop: motions of the phone counted one reading at a time
// The delayed pass lives on Stage (passAfterTimer), since it stops one of the stage's timers.
#pragma once

#include "NodeBuilders.h"

#include "engine/Acceleration.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "platform/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mechanics {

// --- pictures ------------------------------------------------------------------------------------

// addPicture(stage, image, x, y[, scale]) and addLabel(stage, text, size, x, y[, colour]), as every
// screen builds its pictures and labels.
using builders::addLabel;
using builders::addPicture;

// --- instruction word ----------------------------------------------------------------------------

// The instruction line's lettering, as StageScene writes it and the stages match it.
inline constexpr engine::Color3B kInstructionColor{53, 42, 12};
inline constexpr const char* kInstructionFont = engine::kGameFont;
inline constexpr float kInstructionFontSize = 25;
// The middle of the instruction line's first line, where instruction words sit; stages that guard
// the line count a touch from here up to the bar's band (StageHeader::kBandY) as on it.
inline constexpr float kInstructionLineY = 260;
// Stages that keep the whole instruction line clear count a touch above this as near it.
inline constexpr float kNearInstructionY = 232;
// Room kept between a text and the screen's left or right edge, for the frame and a little air.
inline constexpr float kSideRoom = 24;

// A label in the instruction line's font and colour, centred at (x, 260), added to `stage`.
engine::Label* addInstructionWord(engine::Node* stage, const std::string& word, float x);

// --- choice grid ---------------------------------------------------------------------------------

// x of a column when `columns` columns spread evenly over the window's width.
float gridColumnX(int column, int columns);

// The index of the first label, in array order, that the touch hits with the allowance;
// -1 when it hits none.
int firstLabelHit(const std::vector<engine::Label*>& labels, const engine::Touch* touch, float allowance);

// The choices of a text written as words separated by commas ("Cook,Dance" gives two), in order.
std::vector<std::string> splitAtCommas(const std::string& text);

// --- drag by delta -------------------------------------------------------------------------------

enum class DragAxes { Both, XOnly };

// The targeted delegate's touch-began: remember where the finger is.
void startDrag(engine::Point& touchOrigin, const engine::Touch* touch);

// The finger's movement since touchOrigin; touchOrigin then takes the touch point. For stages that
// move several nodes by the same difference.
engine::Point dragDelta(engine::Point& touchOrigin, const engine::Touch* touch);

// Moves the node by the finger's movement (x only: its y stays) and advances touchOrigin.
void dragByDelta(engine::Node* node, engine::Point& touchOrigin, const engine::Touch* touch,
                 DragAxes axes = DragAxes::Both);

// Upward only: when the touch is strictly above the stored point, answers the rise and stores the
// touch point; otherwise answers nothing and leaves the stored point alone, so after moving down
// the finger must climb back above it before anything moves again.
std::optional<float> upwardDelta(engine::Point& touchOrigin, const engine::Touch* touch);
// The same for a stage that keeps only the stored height.
std::optional<float> upwardDelta(float& originY, const engine::Touch* touch);

// Upward only, applied to one node (its x stays); answers whether it moved.
bool dragUpward(engine::Node* node, engine::Point& touchOrigin, const engine::Touch* touch);
bool dragUpward(engine::Node* node, float& originY, const engine::Touch* touch);

// Absolute x below a bound: the node's x takes the touch's x whenever that is strictly less than
// the bound (its y stays); answers whether it moved.
bool followXBelow(engine::Node* node, const engine::Touch* touch, float bound);

// --- rub counter ---------------------------------------------------------------------------------

inline constexpr int16_t kRubPassAt = -10;

// The opacity of the rubbed node at that count: count / start x 255 in single precision, cut
// toward zero (start 50: 49 gives 249, 1 gives 5).
uint8_t rubOpacity(int16_t count, int16_t start);

// One touch-moved event of the followed touch. A qualifying move lowers the counter and, while it
// is 0 or more, fades the node with it. Answers whether the stage passes now: on every move,
// qualifying or not, once the counter is -10 or less.
bool rubMove(int16_t& count, int16_t start, bool qualifies, engine::Node* rubbed);

// --- number counter ------------------------------------------------------------------------------

enum class CounterTouch {
    Stepped, // on plus or minus: the click played, the number stepped within 0 to 9
    Right, // on done with the answer: the stage passes
    Missed, // anything else, done with another number included: the stage decides (usually reset and a wrong move)
};

// Plain hit tests in the order plus, minus, done. Never claims the touch.
CounterTouch numberCounterTouch(const engine::Touch* touch, engine::Label* add, engine::Label* minus,
                                const engine::Node* ok, engine::Label* number, int16_t& num, int16_t answer);

// Back to 0, showing "0".
void resetNumberCounter(engine::Label* number, int16_t& num);

// --- posture test --------------------------------------------------------------------------------
// A bound is written as the decimal the stage names and arrives here as the nearest float, which is
// widened to double and compared with the double reading, strictly: 0.3 is 0.30000001192092896, so
// a reading of exactly 0.3 is not above it. Stages whose bound is a double, or whose comparison is
// made in single precision, write that comparison themselves (or use the *Single forms).

inline bool isAbove(double reading, float bound) { return reading > static_cast<double>(bound); }
inline bool isBelow(double reading, float bound) { return reading < static_cast<double>(bound); }
// Strictly between the two bounds.
inline bool isBetween(double reading, float low, float high) {
    return reading > static_cast<double>(low) && reading < static_cast<double>(high);
}
// |reading| below / above the bound, the magnitude rounded to single precision and compared in
// single precision.
bool isMagnitudeBelowSingle(double reading, float bound);
bool isMagnitudeAboveSingle(double reading, float bound);

// --- random choices ------------------------------------------------------------------------------

// r mod n of one uniform 32-bit draw: the stages' layouts repeat exactly under a seeded source.
inline uint32_t randomMod(uint32_t n) { return platform::Random::next() % n; }

// --- one finger at a time ------------------------------------------------------------------------
// A drag that follows one finger and lets no other take over until that finger leaves (the lift
// pushed up, a scroll). The stage keeps the finger's id in a FollowedFinger of its own, empty while
// no finger is followed; a touch is known by its id, never by a kept pointer. The finger's end and
// its cancel both let it go, so a cancelled drag never leaves the stage waiting for a finger that
// is gone; a cancel judges nothing.

using FollowedFinger = std::optional<int>;

// The targeted delegate's touch-began: from now on this finger is the one followed.
inline void follow(FollowedFinger& followed, const engine::Touch* touch) { followed = touch->id(); }
inline bool isFollowed(const FollowedFinger& followed, const engine::Touch* touch) {
    return followed == touch->id();
}
// The touch-ended or touch-cancelled: lets the finger go when it is the one followed; answers
// whether it was.
bool letGo(FollowedFinger& followed, const engine::Touch* touch);

// --- a big order that fits the screen ------------------------------------------------------------

// Shows the text at `fontSize`, or smaller when that would be wider than `maxWidth`: the font
// shrinks until the text fits, so its content size (and hit area) is what the player sees.
void setFittedString(engine::Label* label, const std::string& text, float fontSize, float maxWidth);

// --- angle toward a finger ------------------------------------------------------------------------
// The rotation that turns a node's upward direction toward the finger, in single precision, from
// the offset finger minus node: 0 straight above, 45 above and to the right at equal distances,
// 90 to the right, 180 straight below, -90 to the left (a finger on the right, dx of 0 or more,
// gives 0 to 180; one on the left gives -180 to 0). A finger exactly on the node points nowhere:
// nothing is answered, and the stage keeps the angle it had, so no rotation ever becomes NaN.
std::optional<float> angleTowardTouch(engine::Point node, engine::Point touch);

// --- touch sets ----------------------------------------------------------------------------------
// For the stages that take all touches as sets. Sets keep the order in which the touches began.

// The touches of `all` that are not in `leaving` (the fingers that stay when some end or cancel).
engine::TouchSet touchesExcept(const engine::TouchSet& all, const engine::TouchSet& leaving);

// How many touches of the set hit the node with the allowance.
int countTouchesOn(const engine::TouchSet& touches, const engine::Node* node, float allowance = 0);

// Whether every finger on the screen leaves in this event: the set that ends (or is cancelled)
// holds as many touches as all touches of the event, so no finger stays, not even on the bar.
bool isEveryFingerLeaving(const engine::TouchSet& leaving, const engine::TouchEvent& event);

// --- lift with several fingers -------------------------------------------------------------------
// A heavy node that rests at a height and follows its fingers upward only; how high it may go
// before it drops depends on how many fingers are on it, which each stage judges itself.

// Fingers count as on the lifted node this far beside its picture.
inline constexpr float kLiftAllowance = 45;

// The grab, at a touch-began: with no lift running and the node exactly at its rest height (not
// while it falls back), the first began touch on the node starts a lift from its point. Answers
// whether it did.
bool grabLift(const engine::Node* node, float restY, bool& isMoving, engine::Point& touchOrigin,
              const engine::TouchSet& began);

struct LiftStep {
    // The lifting point's height, which the stage's fall rule compares.
    float liftingY = 0;
    // Touches of the whole event on the node at its new height, the ones that did not move included.
    int fingers = 0;
};

// One touch-moved event of a lift. The lifting point is the highest of the first moved touch
// (wherever it lies) and the moved touches on the node; the node rises by how far that point
// climbs above touchOrigin, which then takes it. A point at or below touchOrigin moves nothing.
LiftStep liftStep(engine::Node* node, engine::Point& touchOrigin, const engine::TouchSet& moved,
                  const engine::TouchEvent& event);

// Sends the node straight back to its rest point in (its height above rest) / (screen height)
// seconds, without stopping what else it runs; a node already at rest stays there.
void dropToRest(engine::Node* node, engine::Point rest);

// --- tilt: a posture held ------------------------------------------------------------------------

// Posture held for a number of ticks of the stage's own interval timer. Call it on every reading
// with whether that reading is in the posture: the first reading inside starts the timer (later
// ones leave it running on its own clock); a reading outside stops it and clears the count, also
// when it was not running. The timer calls postureHeldTick.
template <class StageT, class Timer>
void holdPosture(StageT* stage, Timer timer, float interval, bool inPosture, int16_t& count, bool& counting) {
    if (inPosture) {
        if (!counting) {
            counting = true;
            stage->schedule(timer, interval);
        }
        return;
    }
    count = 0;
    counting = false;
    stage->unschedule(timer);
}
// One tick of that timer: answers whether the posture has now been held for `ticks` ticks.
inline bool postureHeldTick(int16_t& count, int16_t ticks) { return ++count >= ticks; }

// --- tilt: shakes, swings and drops --------------------------------------------------------------
// Readings come one per frame, so these count readings, not gestures: one hard shake of the hand
// gives several shakes here.

// A shake: a reading above 1.1 g (the double) on any axis; strongly negative readings are not.
inline constexpr double kShakeAbove = 1.1;
inline bool isShake(const engine::Acceleration& a) {
    return a.x > kShakeAbove || a.y > kShakeAbove || a.z > kShakeAbove;
}

// A swing on one axis: past +bound while isUp, past -bound otherwise (the float widened, strict).
// A swing flips isUp, so readings that stay past the same side count once.
bool isSwing(double reading, bool& isUp, float bound);

// A drop: the previous reading, kept in single precision and widened, minus this one, more than
// the bound. Every reading is then kept as the previous one, whether the stage uses the drop or not.
bool isDrop(float& last, double reading, float bound);

} // namespace mechanics
