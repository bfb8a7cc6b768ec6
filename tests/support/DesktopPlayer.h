// The player at a desktop: every move is SDL events (mouse buttons and motion, keys) that the game
// reads through its input mapping, at the window's size and letterbox, as a player's window gets
// them. The finger is the left button, a pinned finger a right click (fingers that land together
// are marked with Ctrl held, and pinned fingers follow a drag with Shift held), the phone the tilt
// keys: 1 to 6 the postures, the arrows, S and W.
// Nothing here calls the engine's touch or accelerometer input. The game must be started with
// Options::desktopInput.
//
//   DesktopPlayer hands(game);
//   hands.resizeWindow(1280, 720);           // bars left and right of the screen
//   hands.tapOn(image("main-play-btn.png"));
#pragma once

#include "DesktopInput.h"
#include "Player.h"

#include <vector>

class DesktopPlayer : public Player {
public:
    explicit DesktopPlayer(automation::Game& game) : Player(game), desk_(game) {}

    void press(Point p) override;
    void moveTo(Point p) override { desk_.moveTo(p); }
    void release(Point p) override;
    void tap(Point p) override { desk_.click(p); }
    void drag(Point from, Point to, int steps = 10) override { desk_.drag(from, to, steps); }
    void pin(Point p) override;
    void unpin(Point p) override;
    void pinTogether(const std::vector<Point>& points) override;
    void dragPinned(Point from, Point to, int steps = 10) override;
    // The input mapping's own pins: they lift by themselves when the game moves on.
    std::vector<Point> pinned() const override;
    void tiltTo(engine::Posture posture) override;
    void turn(Turn way, int frames, bool fine = false) override;
    void shake() override { desk_.key(SDLK_s); }
    void swing() override { desk_.key(SDLK_w); }
    void frames(int n) override { game_.frames(n); }
    void dismissAlert() override { desk_.key(SDLK_ESCAPE); }

    void quit() override;
    void resizeWindow(int width, int height) { desk_.resizeWindow(width, height); }

private:
    DesktopInput desk_;
};
