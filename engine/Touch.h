// One finger on the screen. The same Touch object stands for the finger from its began to its
// ended or cancelled phase, so handlers may keep a pointer to the touch they follow.
// Locations in view coordinates (origin top left, y down) as the phone gives them; location() is
// the scene point (origin lower left).
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

class Touch : public Ref {
public:
    Touch(int id, Point viewLocation) : id_(id), location_(viewLocation), previous_(viewLocation) {}

    // Unique for the whole run.
    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    Point locationInView() const { return location_; }
    Point previousLocationInView() const { return previous_; }
    // Scene points, through the director's view-to-scene conversion.
    Point location() const;
    Point previousLocation() const;

    void moveTo(Point viewLocation) {
        previous_ = location_;
        location_ = viewLocation;
    }
    void setPhase(TouchPhase phase) { phase_ = phase; }

private:
    int id_;
    Point location_;
    Point previous_;
    TouchPhase phase_ = TouchPhase::Began;
};

// Touches of one event, in the order they began.
using TouchSet = std::vector<Touch*>;

// One touch event: what changed, and every finger on the screen in any phase.
class TouchEvent {
public:
    explicit TouchEvent(const TouchSet* all) : all_(all) {}
    const TouchSet& allTouches() const { return *all_; }

private:
    const TouchSet* all_;
};

} // namespace engine
