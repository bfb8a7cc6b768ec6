// Routes touch events to handlers.
//
// Frame-by-frame, for one finger:
//   frame N   began: claiming handlers are asked in priority order (lower first; among equal
//             priorities the one registered last first). The first that answers yes claims it;
//             if it swallows, nobody else sees it. Then all-touches handlers get the touches that
//             were not swallowed, if any remain.
//   frame N+1 moved: a claimed touch goes to its claimer only; an unclaimed one to the
//             all-touches handlers.
//   frame N+2 ended or cancelled: as moved, then the claim is forgotten.
// A handler added or removed during a delivery takes effect when the delivery ends, removals
// first; a removed handler gets nothing more at once, and its claims are dropped.
// While disabled (a scene transition, an alert) events are dropped.
#pragma once

#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

#include <map>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Input from the platform: view coordinates, a finger id of the platform's choosing.
    // Each call is one event; several changes can be sent together.
    struct Change {
        int finger;
        TouchPhase phase; // Began, Moved, Ended or Cancelled
        Point viewLocation;
    };
    void handle(const std::vector<Change>& changes);
    // Cancels every finger that is down (focus lost, an alert shown).
    void cancelAll();

    // Every finger on the screen now, in the order they began.
    const TouchSet& allTouches() const { return all_; }

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        bool removed = false;
        std::vector<Touch*> claimed;
    };
    void dispatch(TouchPhase phase, const TouchSet& changed);
    void applyPendingChanges();

    std::vector<Handler> handlers_; // in the order they are asked
    std::vector<Handler> pendingAdds_;
    std::vector<TouchDelegate*> pendingRemoves_;
    bool dispatching_ = false;
    bool enabled_ = true;
    int nextTouchId_ = 1;
    std::map<int, Ptr<Touch>> fingers_; // platform finger id -> touch
    TouchSet all_;
};

} // namespace engine
