// Keyboard tilt; see TiltSimulator.h. Gravity in the phone's axes for a roll r and pitch p:
// (-cos r cos p, sin r cos p, -sin p). Upright is -x, upside down +x, portrait +-y, face up -z.
#include "backend/sdl/TiltSimulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace backend {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Keeps a roll in (-180, 180] so that repeated turning never loses precision.
double wrapDegrees(double d) {
    d = std::fmod(d, 360);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Snaps values within rounding of 0 or 1 so that a posture reads exactly as named.
double tidy(double v) {
    if (std::abs(v) < 1e-12) return 0;
    if (std::abs(std::abs(v) - 1) < 1e-12) return v > 0 ? 1 : -1;
    return v;
}

} // namespace

void TiltSimulator::setArrow(Arrow arrow, bool held) { held_[static_cast<int>(arrow)] = held; }

void TiltSimulator::jumpTo(Posture posture) {
    roll_ = engine::postureInfo(posture).roll;
    pitch_ = engine::postureInfo(posture).pitch;
}

void TiltSimulator::Burst::extend(double seconds) {
    if (!isRunning()) time = end = 0;
    // Half strokes end where the sine crosses 0, so the reading comes back to rest smoothly.
    const double halfStroke = 1 / (2 * hz);
    end = std::ceil((time + seconds) / halfStroke - 1e-9) * halfStroke;
}

double TiltSimulator::Burst::step(double dt) {
    if (!isRunning()) return 0;
    time = std::min(time + dt, end);
    return strength * std::sin(2 * std::numbers::pi * hz * time);
}

void TiltSimulator::shake() { shake_.extend(kShakeSeconds); }

void TiltSimulator::swing() { swing_.extend(kSwingSeconds); }

engine::Acceleration TiltSimulator::gravity(double rollDegrees, double pitchDegrees) {
    const double r = radians(rollDegrees);
    const double p = radians(pitchDegrees);
    engine::Acceleration a;
    a.x = tidy(-std::cos(r) * std::cos(p));
    a.y = tidy(std::sin(r) * std::cos(p));
    a.z = tidy(-std::sin(p));
    return a;
}

engine::Acceleration TiltSimulator::restingReading() const {
    engine::Acceleration a = gravity(roll_, pitch_);
    a.timestamp = time_;
    return a;
}

engine::Acceleration TiltSimulator::step(double dt) {
    time_ += dt;
    const double turn = (fine_ ? kFineTurnRate : kTurnRate) * dt;
    if (held_[static_cast<int>(Arrow::Left)]) roll_ += turn;
    if (held_[static_cast<int>(Arrow::Right)]) roll_ -= turn;
    if (held_[static_cast<int>(Arrow::Up)]) pitch_ += turn;
    if (held_[static_cast<int>(Arrow::Down)]) pitch_ -= turn;
    roll_ = wrapDegrees(roll_);
    pitch_ = std::clamp(pitch_, -90.0, 90.0);

    engine::Acceleration a = gravity(roll_, pitch_);
    a.x += shake_.step(dt) + swing_.step(dt);
    a.timestamp = time_;
    return a;
}

} // namespace backend
