// The base of timed actions. An action runs on one target at a time; it can be copied deeply
// (clone) to run on a second node, and a finished action can be run again.
//
// step(dt): the first step after the action starts only starts its clock (elapsed 0); each later
// step adds dt and calls update(min(1, elapsed / duration)). A duration of 0 completes on its first
// step. update(1) leaves the target exactly on the action's end value.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    virtual Ptr<Action> clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t from 0 to 1 (eased actions may pass through values outside it).
    virtual void update(float t) = 0;
    virtual bool isDone() const;

    float duration() const { return duration_; }
    // Seconds since the action started; stays at the end time once it has finished.
    float elapsed() const { return elapsed_; }
    Node* target() const { return target_; }

protected:
    explicit Action(float duration) : duration_(duration) {}

    float duration_;
    float elapsed_ = 0;
    bool firstStep_ = true;
    Node* target_ = nullptr;
    // Counts starts, so a composite can tell that a call-back inside it stopped or restarted it.
    unsigned starts_ = 0;
};

} // namespace engine
