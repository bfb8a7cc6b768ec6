// The phone's accelerometer played from a keyboard. The phone's attitude is a roll (turning it
// in the plane of its screen, anticlockwise positive) and a pitch (top edge away from the player,
// so the screen faces up, positive); the arrow keys turn them smoothly while held, the postures
// jump to them, and shake and swing lay a short burst over the reading. Starts upright in
// landscape (x -1, y 0, z 0). Time is stepped by hand, one reading per frame.
#pragma once

#include "engine/Acceleration.h"
#include "engine/Posture.h"

namespace backend {

class TiltSimulator {
public:
    enum class Arrow { Left, Right, Up, Down };
    using Posture = engine::Posture;

    // Degrees per second while an arrow is held, and with the fine control (Shift) held: slow
    // enough to pan a picture by a few points at a time.
    static constexpr double kTurnRate = 90;
    static constexpr double kFineTurnRate = kTurnRate / 4;
    static constexpr double kShakeSeconds = 0.5;
    static constexpr double kShakeStrength = 2.5; // in g, added to the resting reading
    static constexpr double kSwingSeconds = 2;
    static constexpr double kSwingDegrees = 40;

    // Left turns the phone anticlockwise (y grows towards +1), Up tips its top away (z towards -1).
    void setArrow(Arrow arrow, bool held);
    void setFine(bool fine) { fine_ = fine; }
    void jumpTo(Posture posture);
    void shake();
    void swing();

    // Advances by dt seconds and answers the reading for this frame.
    engine::Acceleration step(double dt);
    // The resting reading of the current attitude, without a burst.
    engine::Acceleration restingReading() const;

    double roll() const { return roll_; }
    double pitch() const { return pitch_; }
    bool isBursting() const { return shakeLeft_ > 0 || swingLeft_ > 0; }

private:
    static engine::Acceleration gravity(double rollDegrees, double pitchDegrees);

    bool held_[4] = {false, false, false, false};
    bool fine_ = false;
    double roll_ = 0;
    double pitch_ = 0;
    double shakeLeft_ = 0;
    int shakeFrame_ = 0;
    double swingLeft_ = 0;
    double time_ = 0;
};

} // namespace backend
