// Notices the wall clock jumping against the monotonic clock (the user set the time, the machine
// slept): more than a minute either way is a significant change of time. Both clocks are read by
// the caller, so tests can feed any values.
#pragma once

namespace backend {

class ClockJumpDetector {
public:
    static constexpr double kThresholdSeconds = 60;

    // Answers whether the wall clock jumped since the last check; the first check only starts.
    bool check(double wallSeconds, double monotonicSeconds);

private:
    bool started_ = false;
    double offset_ = 0; // wall minus monotonic at the last check
};

} // namespace backend
