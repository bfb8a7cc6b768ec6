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

Scheduler::TimerList::Handle* Scheduler::findTimer(const Node* target, const TimerKey& key) {
    const auto it = timersOf_.find(target);
    if (it == timersOf_.end()) return nullptr;
    for (TimerList::Handle& h : it->second)
        if (TimerList::get(h).key == key) return &h;
    return nullptr;
}

void Scheduler::schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, float interval,
                         bool paused) {
    assert(target && "Scheduler::schedule needs a target node");
    assert(interval >= 0 && "a timer's interval cannot be negative; use 0 to run every frame");
    if (TimerList::Handle* h = findTimer(target, key)) {
        TimerList::get(*h).interval = interval;
        return;
    }
    timersOf_[target].push_back(timers_.add(Timer{target, key, std::move(fn), interval, -1, paused, false}));
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
    TimerList::Handle* found = findTimer(target, key);
    if (!found) return;
    const TimerList::Handle h = *found;
    std::vector<TimerList::Handle>& mine = timersOf_[target];
    mine.erase(mine.begin() + (found - mine.data()));
    if (mine.empty()) timersOf_.erase(target);
    timers_.remove(h);
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    const auto it = timersOf_.find(target);
    if (it == timersOf_.end()) return;
    const std::vector<TimerList::Handle> mine = std::move(it->second);
    timersOf_.erase(it);
    timers_.removeEach(mine, [](Timer&) {});
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (updateOf_.count(target)) return;
    updateOf_.emplace(target, updates_.add(Update{target, paused, false}));
}

void Scheduler::unscheduleUpdate(Node* target) {
    const auto it = updateOf_.find(target);
    if (it == updateOf_.end()) return;
    const UpdateList::Handle h = it->second;
    updateOf_.erase(it);
    updates_.remove(h);
}

void Scheduler::pauseTarget(Node* target) {
    if (const auto it = timersOf_.find(target); it != timersOf_.end())
        for (const TimerList::Handle& h : it->second) TimerList::get(h).paused = true;
    if (const auto it = updateOf_.find(target); it != updateOf_.end())
        UpdateList::get(it->second).paused = true;
    actions_.pauseTarget(target);
}

void Scheduler::resumeTarget(Node* target) {
    if (const auto it = timersOf_.find(target); it != timersOf_.end())
        for (const TimerList::Handle& h : it->second) TimerList::get(h).paused = false;
    if (const auto it = updateOf_.find(target); it != updateOf_.end())
        UpdateList::get(it->second).paused = false;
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
    timersOf_.clear();
    updateOf_.clear();
    timers_.removeAll();
    updates_.removeAll();
    actions_.removeAll();
}

} // namespace engine
