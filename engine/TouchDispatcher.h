// Routes touch events to handlers.
//
// Frame by frame, for one finger (each handle() call is one event, one delivery):
//   frame N   began: targeted delegates are asked in priority order (lower first; among equal
//             priorities the one registered last first, so a child layer before its parent).
//             The first that answers yes claims it; if it swallows, nobody else is asked. Then
//             the standard delegates get the began touches nobody swallowed, if any remain.
//   frame N+1 moved: a claimed touch goes to its claimer only (a claimer that does not swallow
//             passes it on); an unclaimed one to the standard delegates.
//   frame N+2 ended or cancelled: as moved, then the claim is forgotten and the finger leaves
//             allTouches() (during this delivery it is still there).
// A delegate added during a delivery first sees the next event. A delegate removed during a
// delivery is skipped at once, and a claim it answered in that delivery is dropped: a targeted
// stage that replaces a passed stage never hears of the finger, a standard one gets its moves
// and end. When the delivery ends, removals are swept first, then additions are put in place.
// While disabled (an alert) or suspended (a scene transition) events reach no handler. A handler
// that asks for a scene change suspends delivery at once: no further touch of that event, in any
// phase, reaches a handler of the scene that is leaving. An alert asked for in a handler ends the
// event the same way (endEvent): the alert takes the screen before the rest of the touch acts.
// The event's allTouches() holds every finger on the screen, in the order they began.
#pragma once

#include "engine/DeferredList.h"
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();

    // Off while an alert is up (the platform's switch).
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Off from the moment a scene change is asked for until it is done (the director's switch,
    // kept apart so that neither undoes the other).
    bool isSuspended() const { return suspended_; }
    void setSuspended(bool suspended) { suspended_ = suspended; }
    // Whether events reach handlers now. Dropped events still move the fingers, so allTouches()
    // stays true and a finger that ends during a transition is forgotten.
    bool isDelivering() const { return enabled_ && !suspended_; }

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
    // The rest of the event being delivered reaches no handler: an alert was asked for, and it
    // takes the screen before anything else of this touch acts on the game.
    void endEvent() {
        if (delivering_ > 0) eventEnded_ = true;
    }

    // Every finger on the screen now, in the order they began.
    const TouchSet& allTouches() const { return all_; }

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        bool removed = false;
        std::vector<Touch*> claimed; // targeted delegates: the touches they hold
    };
    // Lower priority first; a new handler goes before existing ones of its priority.
    struct ByPriority {
        static constexpr bool kRanked = true;
        static constexpr bool kNewestFirst = true;
        static int rank(const Handler& h) { return h.priority; }
    };
    using HandlerList = DeferredList<Handler, ByPriority>;
    void deliver(TouchPhase phase, const TouchSet& changed);
    bool isRegistered(TouchDelegate* delegate) const { return registered_.count(delegate) > 0; }
    void add(HandlerList& list, Handler handler);

    HandlerList targeted_;
    HandlerList standard_;
    // Where each registered handler stands (live or waiting), so registering and removing one
    // never searches the lists.
    struct Registration {
        HandlerList* list;
        HandlerList::Handle handle;
    };
    std::unordered_map<TouchDelegate*, Registration> registered_;
    int delivering_ = 0;
    std::vector<std::vector<Change>> queued_; // events sent from inside a delivery
    bool enabled_ = true;
    bool suspended_ = false;
    bool eventEnded_ = false; // endEvent() during the current delivery
    int nextTouchId_ = 1;
    std::map<int, Ptr<Touch>> fingers_; // platform finger id -> touch
    TouchSet all_;
    TouchSet changed_[4]; // scratch, by phase: began, moved, ended, cancelled
    TouchSet leftover_; // scratch: what the standard delegates get
};

} // namespace engine
