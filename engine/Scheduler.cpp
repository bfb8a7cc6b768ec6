// Per-frame updates and interval timers; see Scheduler.h for the frame-by-frame rules.
// Every callback runs with its node held, so a callback may remove (and so release) its own node.
#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <cassert>

namespace engine {

namespace {
// Six steps of 1/60 s add up to just under 0.1 s; a microsecond of slack makes them reach it.
constexpr double kTimeTolerance = 1e-6;
} // namespace

void Scheduler::schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, float interval,
                         bool paused) {
    assert(target && "Scheduler::schedule needs a target node");
    assert(interval >= 0 && "a timer's interval cannot be negative; use 0 to run every frame");
    if (Timer* t = timers_.find([&](const Timer& x) { return x.target == target && x.key == key; })) {
        t->interval = interval;
        return;
    }
    timers_.add(Timer{target, key, std::move(fn), interval, -1, paused, false});
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
    timers_.removeIf([&](const Timer& x) { return x.target == target && x.key == key; });
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
    return timers_.find([&](const Timer& x) { return x.target == target && x.key == key; }) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    timers_.removeIf([&](const Timer& x) { return x.target == target; });
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (updates_.find([&](const Update& u) { return u.target == target; })) return;
    updates_.add(Update{target, paused, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    updates_.removeIf([&](const Update& u) { return u.target == target; });
}

void Scheduler::pauseTarget(Node* target) {
    timers_.forAll([&](Timer& t) { if (t.target == target) t.paused = true; });
    updates_.forAll([&](Update& u) { if (u.target == target) u.paused = true; });
    actions_.pauseTarget(target);
}

void Scheduler::resumeTarget(Node* target) {
    timers_.forAll([&](Timer& t) { if (t.target == target) t.paused = false; });
    updates_.forAll([&](Update& u) { if (u.target == target) u.paused = false; });
    actions_.resumeTarget(target);
}

void Scheduler::tick(float dt) {
    updates_.forEach([&](Update& u) {
        if (u.paused) return;
        Ptr<Node> keep(u.target);
        u.target->update(dt);
    });

    timers_.forEach([&](Timer& t) {
        if (t.paused) return;
        if (t.elapsed < 0) {
            t.elapsed = 0;
            return;
        }
        t.elapsed += dt;
        if (t.elapsed + kTimeTolerance < t.interval) return;
        const float elapsed = static_cast<float>(t.elapsed);
        t.elapsed = 0;
        Ptr<Node> keep(t.target);
        // NOTE: the entry stays where it is until the walk ends, so calling through it is safe
        // even when the callback unschedules itself.
        t.fn(elapsed);
    });

    actions_.update(dt);
}

void Scheduler::removeAll() {
    timers_.clear();
    updates_.clear();
    actions_.removeAll();
}

} // namespace engine
