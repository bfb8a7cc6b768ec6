// Engine touches and readings; each move is followed by the frame in which the game settles it.
#include "TouchPlayer.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Seconds in one frame, the unit in which frames() steps the phone model.
constexpr double kFrame = 1.0 / 60;

// The shortest text that reads back as the same float, with a point whatever the locale: a drag of
// 10 steps, 10 / 60.0, becomes 0.16666667.
std::string number(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return ec == std::errc() ? std::string(buf, end) : "0";
}

} // namespace

// The game gets the resting reading at once, and reading_ keeps the same value, so read() stays
// silent until the phone really moves.
TouchPlayer::TouchPlayer(automation::Game& game, std::ostream* script) : Player(game), script_(script) {
    reading_ = phone_.restingReading();
    game_.setAcceleration(reading_);
    write("accel " + number(reading_.x) + " " + number(reading_.y) + " " + number(reading_.z));
}

std::string TouchPlayer::at(Point p) { return number(p.x) + " " + number(p.y); }

// Pending frames go out first, so the script keeps moves and waits in the order they were played.
void TouchPlayer::write(const std::string& line) {
    if (!script_) return;
    flush();
    *script_ << line << "\n";
}

// Waits add up in pendingFrames_ and become one line: two calls of frames(30) with no move between
// them give "frames 60".
void TouchPlayer::flush() {
    if (!script_ || pendingFrames_ == 0) return;
    *script_ << "frames " << pendingFrames_ << "\n";
    pendingFrames_ = 0;
}

void TouchPlayer::note(const std::string& line) { write(line); }

void TouchPlayer::read(double dt) {
    const engine::Acceleration r = phone_.step(dt);
    // An unchanged reading is neither sent nor written; the last one given still holds.
    if (r.x == reading_.x && r.y == reading_.y && r.z == reading_.z) return;
    reading_ = r;
    game_.setAcceleration(r);
    write("accel " + number(r.x) + " " + number(r.y) + " " + number(r.z));
}

void TouchPlayer::frames(int n) {
    // The test is made again on each pass, so once a burst ends the frames left over are played in
    // one go. Zero or a negative count does nothing.
    while (n > 0) {
        if (phone_.isBursting() || turning_) {
            // A reading of its own for every frame while the phone moves.
            read(kFrame);
            game_.frames(1);
            ++pendingFrames_;
            --n;
            continue;
        }
        // With the phone at rest one reading covers the whole wait: frames(60) steps the model by
        // one second, then runs 60 game frames.
        read(kFrame * n);
        game_.frames(n);
        pendingFrames_ += n;
        n = 0;
    }
}

void TouchPlayer::press(Point p) {
    EXPECT_FALSE(down_) << "the finger is down already";
    EXPECT_TRUE(game_.down(kFinger, p)) << game_.error();
    down_ = true;
    fingerAt_ = p;
    write("down " + std::to_string(kFinger) + " " + at(p));
    frames(1);
}

void TouchPlayer::moveTo(Point p) {
    // A finger off the glass is nowhere: only a finger down moves.
    if (!down_) return;
    EXPECT_TRUE(game_.move(kFinger, p)) << game_.error();
    // release() and dragPinned() measure from this place, so it must follow each move.
    fingerAt_ = p;
    write("move " + std::to_string(kFinger) + " " + at(p));
    frames(1);
}

void TouchPlayer::release(Point p) {
    if (!down_) {
        ADD_FAILURE() << "the finger is not down";
        return;
    }
    // Lifted there, after a last move when it is not there yet.
    if (p != fingerAt_) {
        // No frame runs between this move and the lift, so the game gets both before its next
        // frame.
        EXPECT_TRUE(game_.move(kFinger, p)) << game_.error();
        write("move " + std::to_string(kFinger) + " " + at(p));
    }
    EXPECT_TRUE(game_.up(kFinger)) << game_.error();
    down_ = false;
    write("up " + std::to_string(kFinger));
    frames(1);
}

void TouchPlayer::tap(Point p) {
    game_.tap(p);
    write("tap " + at(p));
}

void TouchPlayer::tapOn(const Selector& what, int nth) {
    // A tap that finds nothing fails the test and leaves no line in the script.
    if (!game_.tapOn(what, nth)) {
        ADD_FAILURE() << game_.error() << " (" << nth << ") on " << game_.state()["stage"].dump();
        return;
    }
    write("tapon " + what.describe() + (nth ? " " + std::to_string(nth) : ""));
}

void TouchPlayer::dismissAlert() {
    EXPECT_TRUE(game_.pressAlert(0)) << "no alert to answer";
    write("alert 0");
}

void TouchPlayer::quit() {
    game_.event(platform::LifecycleEvent::Terminate);
    write("event terminate");
}

void TouchPlayer::drag(Point from, Point to, int steps) {
    // Steps are frames, while the game and the script take seconds: 30 steps last 0.5.
    game_.drag(from, to, steps / 60.0);
    write("drag " + at(from) + " " + at(to) + " " + number(steps / 60.0));
}

void TouchPlayer::pin(Point p) {
    // Pins start at finger 2, as finger 1 is the moving one, and take the lowest free id: with 2
    // lifted and 3 still down, the next pin is 2 again.
    int finger = kFinger + 1;
    while (pinned_.count(finger)) ++finger;
    EXPECT_TRUE(game_.down(finger, p)) << game_.error();
    pinned_[finger] = p;
    write("down " + std::to_string(finger) + " " + at(p));
    frames(1);
}

void TouchPlayer::unpin(Point p) {
    // The pinned finger nearest the point.
    int finger = 0;
    float best = std::numeric_limits<float>::max();
    for (const auto& [id, where] : pinned_) {
        const float d = std::hypot(where.x - p.x, where.y - p.y);
        // On a tie the lower id stays chosen, as the map runs in ascending order. Ids start at 2,
        // so 0 can mean that none was found.
        if (d < best) best = d, finger = id;
    }
    if (!finger) {
        ADD_FAILURE() << "no finger is pinned";
        return;
    }
    EXPECT_TRUE(game_.up(finger)) << game_.error();
    pinned_.erase(finger);
    write("up " + std::to_string(finger));
    frames(1);
}

void TouchPlayer::pinTogether(const std::vector<Point>& points) {
    std::vector<automation::Game::TouchChange> changes;
    std::string line;
    int finger = kFinger + 1;
    for (Point p : points) {
        while (pinned_.count(finger)) ++finger;
        // Recorded at once, so the search for the next point's id skips this one.
        pinned_[finger] = p;
        changes.push_back({finger, engine::TouchPhase::Began, p});
        line += (line.empty() ? "" : "; ") + std::string("down ") + std::to_string(finger) + " " + at(p);
    }
    // One call carries all the touches, and one script line joins them with semicolons, so a
    // replay also lands them together.
    EXPECT_TRUE(game_.touch(changes)) << game_.error();
    write(line);
    frames(1);
}

void TouchPlayer::dragPinned(Point from, Point to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        const Point p = testhelpers::alongLine(from, to, i, steps);
        // The pins shift by what the leading finger moved since the last step, so fingerAt_ may
        // change only after they are worked out. From {60, 20} to {60, 150} in 10 steps is 13 up a
        // step, taking a pin at y 60 to 190.
        const Point by = p - fingerAt_;
        std::vector<automation::Game::TouchChange> changes{{kFinger, engine::TouchPhase::Moved, p}};
        std::string line = "move " + std::to_string(kFinger) + " " + at(p);
        for (auto& [id, where] : pinned_) {
            where = where + by;
            changes.push_back({id, engine::TouchPhase::Moved, where});
            line += "; move " + std::to_string(id) + " " + at(where);
        }
        fingerAt_ = p;
        EXPECT_TRUE(game_.touch(changes)) << game_.error();
        write(line);
        frames(1);
    }
    release(to);
}

std::vector<engine::Point> TouchPlayer::pinned() const {
    std::vector<Point> points;
    // In order of finger id, which need not be the order of pinning.
    for (const auto& [id, where] : pinned_) points.push_back(where);
    return points;
}

void TouchPlayer::tiltTo(engine::Posture posture) {
    // This changes the model alone; the game learns of it through read() in the frames that
    // follow.
    phone_.jumpTo(posture);
    // As long as a key's press and release.
    frames(2);
}

void TouchPlayer::turn(Turn way, int n, bool fine) {
    // Cast by value, so Turn and Arrow must list their directions with the same numbers.
    const auto arrow = static_cast<backend::TiltSimulator::Arrow>(static_cast<int>(way));
    phone_.setFine(fine);
    phone_.setArrow(arrow, true);
    // Makes frames() take a reading per frame while the arrow is held, so the game sees the tilt
    // grow gradually instead of in one jump.
    turning_ = true;
    frames(n);
    turning_ = false;
    phone_.setArrow(arrow, false);
    phone_.setFine(false);
}

void TouchPlayer::shake() {
    phone_.shake();
    // A burst that outlasts these two frames carries on in later frames() calls, which check for
    // it themselves.
    frames(2);
}

void TouchPlayer::swing() {
    phone_.swing();
    frames(2);
}
