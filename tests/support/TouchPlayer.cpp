// Engine touches and readings, each move followed by the frame in which the game sees it settle.
#include "TouchPlayer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string number(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return ec == std::errc() ? std::string(buf, end) : "0";
}

} // namespace

std::string TouchPlayer::at(Point p) { return number(p.x) + " " + number(p.y); }

void TouchPlayer::write(const std::string& line) {
    if (!script_) return;
    flush();
    *script_ << line << "\n";
}

void TouchPlayer::flush() {
    if (!script_ || pendingFrames_ == 0) return;
    *script_ << "frames " << pendingFrames_ << "\n";
    pendingFrames_ = 0;
}

void TouchPlayer::note(const std::string& line) { write(line); }

void TouchPlayer::frames(int n) {
    if (n <= 0) return;
    game_.frames(n);
    pendingFrames_ += n;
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
    if (!(p == fingerAt_)) {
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
    if (!game_.tapOn(what, nth)) {
        ADD_FAILURE() << game_.error() << " (" << nth << ") on " << game_.state()["stage"].dump();
        return;
    }
    write("tapon " + what.describe() + (nth ? " " + std::to_string(nth) : ""));
}

void TouchPlayer::drag(Point from, Point to, int steps) {
    game_.drag(from, to, steps / 60.0);
    write("drag " + at(from) + " " + at(to) + " " + number(steps / 60.0));
}

void TouchPlayer::pin(Point p) {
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

void TouchPlayer::hold(engine::Posture posture, int n) {
    const engine::Acceleration r = engine::postureReading(posture);
    game_.setAcceleration(r, n);
    write("accel " + number(r.x) + " " + number(r.y) + " " + number(r.z) + " " + std::to_string(n));
    frames(n);
}
