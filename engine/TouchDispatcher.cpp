// Routes touch events to handlers; see TouchDispatcher.h for the frame-by-frame rules.
// Both handler lists are held open for a whole event, so every change a handler makes to them
// waits for the end of that event. An event sent from inside a handler (an alert that cancels the
// fingers) is queued and handled right after the current one.
#include "engine/TouchDispatcher.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {
// Gives the slot in changed_ for a phase. Stationary has no slot, so its -1 makes handle() skip
// the change.
int phaseIndex(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return 0;
    case TouchPhase::Moved: return 1;
    case TouchPhase::Ended: return 2;
    case TouchPhase::Cancelled: return 3;
    case TouchPhase::Stationary: break;
    }
    return -1;
}
// Must keep the order phaseIndex() uses, since handle() pairs kPhases[i] with changed_[i]. It is
// also the delivery order: began touches go out before moves, ends and cancels, whatever their
// order in the event.
constexpr TouchPhase kPhases[4] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                   TouchPhase::Cancelled};
} // namespace

// A null delegate or one already registered is ignored, so a delegate stands in one list at most
// and keeps its first priority until it is removed.
void TouchDispatcher::add(HandlerList& list, Handler handler) {
    TouchDelegate* delegate = handler.delegate;
    if (!delegate || isRegistered(delegate)) return;
    registered_.emplace(delegate, Registration{&list, list.add(std::move(handler))});
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    add(targeted_, Handler{delegate, priority, swallowsTouches, false, {}});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    add(standard_, Handler{delegate, priority, false, false, {}});
}

// The registration is copied out before its entry is erased, because the iterator dies with it.
// With the entry gone, the same delegate can register again at once, even during a delivery.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    const auto it = registered_.find(delegate);
    if (it == registered_.end()) return;
    const Registration r = it->second;
    registered_.erase(it);
    r.list->remove(r.handle);
}

void TouchDispatcher::removeAllDelegates() {
    registered_.clear();
    targeted_.removeAll();
    standard_.removeAll();
}

void TouchDispatcher::cancelAll() {
    std::unordered_map<const Touch*, int> fingerOf;
    for (const auto& [finger, touch] : fingers_) fingerOf.emplace(touch.get(), finger);
    std::vector<Change> changes;
    for (const Touch* t : all_)
        if (const auto it = fingerOf.find(t); it != fingerOf.end())
            changes.push_back({it->second, TouchPhase::Cancelled, t->locationInView()});
    if (!changes.empty()) handle(changes);
}

void TouchDispatcher::handle(const std::vector<Change>& changes) {
    if (delivering_ > 0) {
        queued_.push_back(changes);
        return;
    }
    std::vector<int> lifted; // fingers that end or cancel in this event
    for (const Change& c : changes) {
        const int index = phaseIndex(c.phase);
        if (index < 0) continue;
        const auto it = fingers_.find(c.finger);
        if (c.phase == TouchPhase::Began) {
            if (it != fingers_.end()) continue; // already down: the platform repeated itself
            Ptr<Touch> touch = make<Touch>(nextTouchId_++, c.viewLocation);
            all_.push_back(touch.get());
            changed_[0].push_back(touch.get());
            fingers_.emplace(c.finger, std::move(touch));
            continue;
        }
        if (it == fingers_.end()) continue; // a finger we never saw go down
        Touch* touch = it->second.get();
        if (touch->phase() == TouchPhase::Ended || touch->phase() == TouchPhase::Cancelled) continue;
        if (!(c.viewLocation == touch->locationInView())) touch->moveTo(c.viewLocation);
        touch->setPhase(c.phase);
        TouchSet& set = changed_[index];
        // A finger lifts once (the check above), but may move twice in one event.
        if (index >= 2) {
            lifted.push_back(c.finger);
            set.push_back(touch);
        } else if (std::find(set.begin(), set.end(), touch) == set.end()) {
            set.push_back(touch);
        }
    }

    if (isDelivering()) {
        ++delivering_;
        eventEnded_ = false;
        {
            HandlerList::Walk holdTargeted(targeted_);
            HandlerList::Walk holdAll(standard_);
            for (int i = 0; i < 4; ++i)
                if (!changed_[i].empty()) deliver(kPhases[i], changed_[i]);
        }
        --delivering_;
    }

    // Fingers that lifted leave the screen only now: during delivery allTouches() still had them.
    // One pass over the claims and the screen's fingers however many lifted (an alert cancels all).
    if (!changed_[2].empty() || !changed_[3].empty()) {
        auto hasLifted = [](const Touch* t) {
            return t->phase() == TouchPhase::Ended || t->phase() == TouchPhase::Cancelled;
        };
        targeted_.forAll([&](Handler& h) { std::erase_if(h.claimed, hasLifted); });
        std::erase_if(all_, hasLifted);
    }
    for (TouchSet& set : changed_) set.clear();
    for (int finger : lifted) fingers_.erase(finger);

    if (!queued_.empty()) {
        std::vector<Change> next = std::move(queued_.front());
        queued_.erase(queued_.begin());
        handle(next);
    }
}

void TouchDispatcher::deliver(TouchPhase phase, const TouchSet& changed) {
    const TouchEvent event(&all_);
    leftover_.clear();
    for (Touch* touch : changed) {
        bool swallowed = false;
        targeted_.forEach([&](Handler& h) {
            const auto held = std::find(h.claimed.begin(), h.claimed.end(), touch);
            if (phase != TouchPhase::Began && held == h.claimed.end()) return true;
            // A handler asked for a scene change: the leaving scene hears nothing more of this
            // event, whichever finger or phase is still to come.
            if (suspended_ || eventEnded_) return false;
            Ptr<Node> keep(h.delegate->touchNode());
            switch (phase) {
            case TouchPhase::Began:
                // A claim from a handler removed while it answered is dropped.
                if (h.delegate->touchBegan(touch, event) && !h.removed) {
                    h.claimed.push_back(touch);
                    swallowed = h.swallows;
                }
                break;
            case TouchPhase::Moved:
                h.delegate->touchMoved(touch, event);
                swallowed = h.swallows;
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (phase == TouchPhase::Ended)
                    h.delegate->touchEnded(touch, event);
                else
                    h.delegate->touchCancelled(touch, event);
                std::erase(h.claimed, touch);
                swallowed = h.swallows;
                break;
            case TouchPhase::Stationary: break;
            }
            return !swallowed;
        });
        if (!swallowed) leftover_.push_back(touch);
    }
    if (leftover_.empty() || suspended_ || eventEnded_) return;
    standard_.forEach([&](Handler& h) {
        if (suspended_ || eventEnded_) return false;
        Ptr<Node> keep(h.delegate->touchNode());
        switch (phase) {
        case TouchPhase::Began: h.delegate->touchesBegan(leftover_, event); break;
        case TouchPhase::Moved: h.delegate->touchesMoved(leftover_, event); break;
        case TouchPhase::Ended: h.delegate->touchesEnded(leftover_, event); break;
        case TouchPhase::Cancelled: h.delegate->touchesCancelled(leftover_, event); break;
        case TouchPhase::Stationary: break;
        }
        return true;
    });
}

} // namespace engine
