// See ClockJumpDetector.h. The offset follows the wall clock after a jump, so one jump is one event.
#include "backend/sdl/ClockJumpDetector.h"

#include <cmath>

namespace backend {

bool ClockJumpDetector::check(double wallSeconds, double monotonicSeconds) {
    const double offset = wallSeconds - monotonicSeconds;
    if (!started_) {
        started_ = true;
        offset_ = offset;
        return false;
    }
    const bool jumped = std::abs(offset - offset_) > kThresholdSeconds;
    // Small drift (clock slewing) is followed too, so it never adds up to a false jump.
    offset_ = offset;
    return jumped;
}

} // namespace backend
