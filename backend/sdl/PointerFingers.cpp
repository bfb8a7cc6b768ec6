// Mouse and pinned fingers; see PointerFingers.h.
#include "backend/sdl/PointerFingers.h"

#include <algorithm>
#include <cmath>

namespace backend {

using engine::Point;
using engine::TouchPhase;

// Both edges are inclusive, so x = 480 is a valid position on the default screen.
Point PointerFingers::clamp(Point p) const {
    return {std::clamp(p.x, 0.0f, screen_.width), std::clamp(p.y, 0.0f, screen_.height)};
}

// A second press while the finger is down is ignored, so the first keeps its id until leftUp,
// cancelLeft or cancelAll ends it.
PointerFingers::Changes PointerFingers::leftDown(Point view, bool onScreen) {
    if (leftDown_ || !onScreen) return {};
    leftDown_ = true;
    leftFinger_ = nextFinger_++;
    leftAt_ = clamp(view);
    return {{leftFinger_, TouchPhase::Began, leftAt_}};
}

PointerFingers::Changes PointerFingers::pointerMoved(Point view, bool shift) {
    if (!leftDown_) return {};
    const Point to = clamp(view);
    // Measured between clamped positions, so travel in the bars counts for nothing: from x = 470
    // to 500 the pins shift by 10, not 30.
    const Point delta = to - leftAt_;
    if (delta == Point{}) return {};
    leftAt_ = to;
    Changes changes{{leftFinger_, TouchPhase::Moved, leftAt_}};
    if (shift) {
        for (Pinned& pin : pinned_) {
            // Pins stop at the edge one by one, which can change their spacing: pins at 400 and
            // 475 dragged by +10 and then -10 end at 400 and 470.
            pin.location = clamp(pin.location + delta);
            changes.push_back({pin.finger, TouchPhase::Moved, pin.location});
        }
    }
    return changes;
}

PointerFingers::Changes PointerFingers::leftUp(Point view) {
    if (!leftDown_) return {};
    leftDown_ = false;
    // A release in the bars still ends the finger, at the nearest screen edge.
    leftAt_ = clamp(view);
    return {{leftFinger_, TouchPhase::Ended, leftAt_}};
}

PointerFingers::Changes PointerFingers::rightClick(Point view, bool onScreen) {
    // Clamped before the search, and onScreen is tested only after it, so a click in the bars can
    // still lift a pin near the edge.
    const Point at = clamp(view);
    // The nearest pinned finger within reach is lifted, so two close pins can still be told apart.
    auto nearest = pinned_.end();
    float best = kPinRadius;
    for (auto it = pinned_.begin(); it != pinned_.end(); ++it) {
        const float d = std::hypot(it->location.x - at.x, it->location.y - at.y);
        // Exactly 12 points away still counts, and of two equally near pins the later one wins.
        if (d <= best) {
            best = d;
            nearest = it;
        }
    }
    if (nearest != pinned_.end()) {
        // Copied first, because erase invalidates the iterator.
        const Pinned lifted = *nearest;
        pinned_.erase(nearest);
        return {{lifted.finger, TouchPhase::Ended, lifted.location}};
    }
    if (!onScreen) return {};
    pinned_.push_back({nextFinger_++, at});
    return {{pinned_.back().finger, TouchPhase::Began, at}};
}

void PointerFingers::toggleMark(Point view, bool onScreen) {
    const Point at = clamp(view);
    // Marks stay more than 12 points apart, since a closer click removes one instead of adding.
    // Between two in reach, the older goes.
    const auto near = std::find_if(marks_.begin(), marks_.end(),
                                   [&](Point m) { return std::hypot(m.x - at.x, m.y - at.y) <= kPinRadius; });
    if (near != marks_.end())
        marks_.erase(near);
    else if (onScreen)
        marks_.push_back(at);
}

PointerFingers::Changes PointerFingers::landMarks() {
    Changes changes;
    for (const Point& at : marks_) {
        pinned_.push_back({nextFinger_++, at});
        changes.push_back({pinned_.back().finger, TouchPhase::Began, at});
    }
    marks_.clear();
    return changes;
}

PointerFingers::Changes PointerFingers::cancelAll() {
    Changes changes;
    // The changes are gathered before the state is cleared; nextFinger_ keeps counting, so ids
    // stay unique.
    if (leftDown_) changes.push_back({leftFinger_, TouchPhase::Cancelled, leftAt_});
    for (const Pinned& pin : pinned_) changes.push_back({pin.finger, TouchPhase::Cancelled, pin.location});
    leftDown_ = false;
    pinned_.clear();
    marks_.clear();
    return changes;
}

PointerFingers::Changes PointerFingers::cancelLeft() {
    if (!leftDown_) return {};
    leftDown_ = false;
    return {{leftFinger_, TouchPhase::Cancelled, leftAt_}};
}

PointerFingers::Changes PointerFingers::liftPinned() {
    Changes changes;
    for (const Pinned& pin : pinned_) changes.push_back({pin.finger, TouchPhase::Ended, pin.location});
    pinned_.clear();
    marks_.clear();
    return changes;
}

} // namespace backend
