// Per-frame updates and interval timers of nodes; the frame's actions run through the
// ActionManager it owns.
//
// Frame by frame, for a timer of interval I scheduled during frame N on a running node:
//   frame N+1  the clock starts (elapsed 0), no call
//   frame N+k  elapsed += dt; when elapsed reaches I (within a microsecond) the callback runs with
//              elapsed, and elapsed starts again at 0. At most one call per frame, no catch-up,
//              so a 0.005 s timer runs once per frame and a 0.1 s timer every 6th frame at 60 Hz.
// Scheduling a key that is already scheduled only changes its interval. A callback that
// unschedules itself and schedules itself again gets a fresh timer. Unscheduling a key that is
// not scheduled does nothing. Timers of a paused target (a node not in the running scene) keep
// their state and start counting when it is resumed. The target is kept alive while called.
// Order within a frame: updates, then timers (in the order scheduled), then actions.
#pragma once

#include "engine/ActionManager.h"
#include "engine/DeferredList.h"
#include "engine/Ref.h"
#include "engine/TimerKey.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    void schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, float interval,
                  bool paused);
    void unschedule(Node* target, const TimerKey& key);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    void unscheduleAll(Node* target);

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);

    // Pause or resume the target's updates, timers and actions (it left or entered the scene).
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: updates, timers, then actions.
    void tick(float dt);

    ActionManager& actionManager() { return actions_; }
    // Every update, timer and action of every node.
    void removeAll();

private:
    struct Timer {
        Node* target;
        TimerKey key;
        std::function<void(float)> fn;
        float interval;
        double elapsed = -1; // -1: the clock starts on the next tick
        bool paused;
        bool removed = false;
    };
    struct Update {
        Node* target;
        bool paused;
        bool removed = false;
    };

    using TimerList = DeferredList<Timer>;
    using UpdateList = DeferredList<Update>;
    TimerList::Handle* findTimer(const Node* target, const TimerKey& key);

    TimerList timers_;
    UpdateList updates_;
    // Each node's entries (live or waiting), in the order scheduled, so that nothing a node asks
    // for walks the other nodes' entries.
    std::unordered_map<const Node*, std::vector<TimerList::Handle>> timersOf_;
    std::unordered_map<const Node*, UpdateList::Handle> updateOf_;
    ActionManager actions_;
};

} // namespace engine
