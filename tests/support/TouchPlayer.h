// The player as the engine's touches and accelerometer readings, the way the runner's script
// commands play them. The phone is held as a player holds it: a reading every frame, from the
// same tilt model the desktop's keys turn (backend/sdl/TiltSimulator), so a posture, a turn, a
// shake or a swing reads alike by touch and at a desktop.
//
// Given a stream, it also writes every move as the script line that plays it again (`tap`,
// `tapon`, `drag`, `down`, `accel`, `frames`, ...), so that a run can be kept as a script of the
// runner; a script played with the same seed sees the same random layouts.
//
//   TouchPlayer hands(game);                  // or TouchPlayer hands(game, &scriptOut)
//   hands.tapOn(image("main-play-btn.png"));
#pragma once

#include "Player.h"

#include "backend/sdl/TiltSimulator.h"

#include <map>
#include <ostream>
#include <string>

class TouchPlayer : public Player {
public:
    explicit TouchPlayer(automation::Game& game, std::ostream* script = nullptr);
    ~TouchPlayer() override { flush(); }

    void press(Point p) override;
    void moveTo(Point p) override;
    void release(Point p) override;
    void tap(Point p) override;
    void drag(Point from, Point to, int steps = 10) override;
    void pin(Point p) override;
    void unpin(Point p) override;
    void pinTogether(const std::vector<Point>& points) override;
    void dragPinned(Point from, Point to, int steps = 10) override;
    std::vector<Point> pinned() const override;
    void tiltTo(engine::Posture posture) override;
    void turn(Turn way, int frames, bool fine = false) override;
    void shake() override;
    void swing() override;
    void frames(int n) override;
    void tapOn(const Selector& what, int nth = 0) override;
    void dismissAlert() override;
    void quit() override;
    // A line of the script as it is (a comment, an `expect`), after the frames before it.
    void note(const std::string& line) override;

private:
    static constexpr int kFinger = 1;
    void write(const std::string& line);
    void flush();
    // This frame's reading from the phone, given to the game for every frame until the next.
    void read(double dt);
    static std::string at(Point p);

    std::ostream* script_;
    int pendingFrames_ = 0;
    bool down_ = false;
    Point fingerAt_;
    std::map<int, Point> pinned_; // finger id to where it stands
    backend::TiltSimulator phone_;
    engine::Acceleration reading_;
    bool turning_ = false;
};
