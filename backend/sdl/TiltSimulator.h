// The phone's accelerometer played from a keyboard. The phone's attitude is a roll (turning it
// in the plane of its screen, anticlockwise positive) and a pitch (top edge away from the player,
// so the screen faces up, positive); the arrow keys turn them smoothly while held, the postures
// jump to them, and shake and swing lay a burst of strokes over the reading. Starts upright in
// landscape (x -1, y 0, z 0). Time is stepped by hand, one reading per frame.
//
// Both bursts move the phone up and down along the short side of its landscape screen, the axis
// that reads x: a shake jolts it hard and fast (5 strokes a second, 3 g, so the readings pass
// 1.1 g from any posture and, upside down, fall by far more than 0.3 between frames while x stays
// above 0), a swing fans it slowly (one stroke each way a second, 2 g, so x passes +0.6 and -0.6
// from any posture). A press during a burst makes it last longer without breaking its rhythm,
// and every burst ends where a stroke passes through rest, so mashing the key keeps it going.
#pragma once

#include "engine/Acceleration.h"
#include "engine/Posture.h"

#include <cmath>

namespace backend {

class TiltSimulator {
public:
    enum class Arrow { Left, Right, Up, Down };
    using Posture = engine::Posture;

    // Degrees per second while an arrow is held, and with the fine control (Shift) held: slow
    // enough to pan a picture by a few points at a time.
    static constexpr double kTurnRate = 90;
    static constexpr double kFineTurnRate = kTurnRate / 4;
    // Each burst lasts at least this long from the last press; strokes in g along x, added to
    // the resting reading.
    static constexpr double kShakeSeconds = 0.5;
    static constexpr double kShakeHz = 5;
    static constexpr double kShakeStrength = 3;
    static constexpr double kSwingSeconds = 2;
    static constexpr double kSwingHz = 1;
    static constexpr double kSwingStrength = 2;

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
    bool isBursting() const { return shake_.isRunning() || swing_.isRunning(); }
    // A key is moving the phone: an arrow held, or a shake or swing under way.
    bool isMoving() const { return held_[0] || held_[1] || held_[2] || held_[3] || isBursting(); }
    // Turned or tipped by at least `degrees` from upright in landscape.
    bool isAwayFromUpright(double degrees) const {
        return std::abs(roll_) >= degrees || std::abs(pitch_) >= degrees;
    }

private:
    // Strokes along x: strength x sin(2 pi hz t), from t 0 until `end`, a whole number of half
    // strokes, where the sine is back at 0.
    struct Burst {
        double hz = 1;
        double strength = 0;
        double time = 0;
        double end = 0;
        bool isRunning() const { return time < end; }
        void extend(double seconds);
        double step(double dt);
    };

    static engine::Acceleration gravity(double rollDegrees, double pitchDegrees);

    bool held_[4] = {false, false, false, false};
    bool fine_ = false;
    double roll_ = 0;
    double pitch_ = 0;
    Burst shake_{kShakeHz, kShakeStrength};
    Burst swing_{kSwingHz, kSwingStrength};
    double time_ = 0;
};

} // namespace backend
