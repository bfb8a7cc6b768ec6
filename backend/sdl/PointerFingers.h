// The mouse as fingers: the left button is one finger; a right click puts down a pinned finger
// at the pointer, or lifts the pinned finger under it; dragging with the left button while Shift
// is held moves every pinned finger along by the pointer's movement, in the same event. For fingers
// that must land in the same instant, right clicks while Ctrl is held only mark points (a right
// click on a mark takes it away again), and letting go of Ctrl puts a pinned finger down on every
// mark, all in one event. Positions are view points (origin top left); fingers never leave the
// screen. Every finger gets an id that is never reused, so the dispatcher sees each press as a new
// touch.
#pragma once

#include "engine/Geometry.h"
#include "engine/TouchDispatcher.h"

#include <vector>

namespace backend {

class PointerFingers {
public:
    using Changes = std::vector<engine::TouchDispatcher::Change>;

    struct Pinned {
        int finger;
        engine::Point location;
    };

    // A right click this close (in points) to a pinned finger lifts it.
    static constexpr float kPinRadius = 12;

    explicit PointerFingers(engine::Size screen = {480, 320}) : screen_(screen) {}

    // Presses off the screen (in the letterbox bars) start nothing; the caller says so by `onScreen`.
    Changes leftDown(engine::Point view, bool onScreen);
    Changes pointerMoved(engine::Point view, bool shift);
    Changes leftUp(engine::Point view);
    Changes rightClick(engine::Point view, bool onScreen);
    // A right click while Ctrl is held: marks the point, or takes away the mark under the pointer.
    // No finger goes down yet.
    void toggleMark(engine::Point view, bool onScreen);
    // Ctrl let go: a pinned finger lands on every mark, in one event, and the marks are gone.
    Changes landMarks();
    // Focus lost: every finger is cancelled and forgotten, and so are the marks.
    Changes cancelAll();
    // The help opens: the left button's finger, if down, is cancelled; pins and marks stay.
    Changes cancelLeft();
    // The game went on to another stage or screen: every pinned finger lifts (ends, as a hand
    // lifts) and the marks are gone; the left button's finger is the player's own to lift.
    Changes liftPinned();

    const std::vector<Pinned>& pinned() const { return pinned_; }
    const std::vector<engine::Point>& marks() const { return marks_; }

private:
    engine::Point clamp(engine::Point p) const;

    engine::Size screen_;
    bool leftDown_ = false;
    int leftFinger_ = 0;
    engine::Point leftAt_;
    std::vector<Pinned> pinned_;
    std::vector<engine::Point> marks_;
    int nextFinger_ = 1;
};

} // namespace backend
