// The clock of a timed action: the first step starts it, later steps advance it; the action ends
// exactly on update(1) once its duration is reached (within a microsecond of float rounding).
#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kTimeTolerance = 1e-6f;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    firstStep_ = true;
    ++starts_;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float dt) {
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = 0;
        if (duration_ <= 0) update(1);
        return;
    }
    elapsed_ += dt;
    update(isDone() ? 1.0f : std::min(1.0f, elapsed_ / duration_));
}

bool Action::isDone() const {
    return !firstStep_ && elapsed_ + kTimeTolerance * std::max(1.0f, duration_) >= duration_;
}

} // namespace engine
