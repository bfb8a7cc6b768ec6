// Mouse and keys for the player's hands.
#include "DesktopPlayer.h"

#include "backend/sdl/Runtime.h"

#include <algorithm>
#include <cmath>

// Turns the player's moves into mouse and key events sent through desk_, and records in pinned_
// where the pinned fingers stand. Pinning, unpinning and shifted drags change that record along
// with the events, because unpin takes the spot for its right click from it.
void DesktopPlayer::press(Point p) {
    desk_.moveTo(p);
    desk_.press(p);
}

void DesktopPlayer::release(Point p) {
    desk_.moveTo(p);
    desk_.release(p);
}

std::vector<engine::Point> DesktopPlayer::pinned() const { return game_.runtime().pinnedFingers(); }

void DesktopPlayer::pin(Point p) { desk_.rightClick(p); }

void DesktopPlayer::unpin(Point p) {
    // A right click on the pinned finger nearest the point lifts it.
    const std::vector<Point> pins = pinned();
    const auto nearest = std::min_element(pins.begin(), pins.end(), [&](Point a, Point b) {
        return std::hypot(a.x - p.x, a.y - p.y) < std::hypot(b.x - p.x, b.y - p.y);
    });
    // None left: the game lifted them as it went on to the next stage or screen, as a player's
    // hand would have been taken off.
    if (nearest == pins.end()) return;
    desk_.rightClick(*nearest);
}

void DesktopPlayer::pinTogether(const std::vector<Point>& points) {
    desk_.keyDown(SDLK_LCTRL);
    for (Point p : points) desk_.rightClick(p);
    desk_.keyUp(SDLK_LCTRL);
}

void DesktopPlayer::dragPinned(Point from, Point to, int steps) {
    desk_.keyDown(SDLK_LSHIFT);
    desk_.drag(from, to, steps);
    desk_.keyUp(SDLK_LSHIFT);
}

void DesktopPlayer::tiltTo(engine::Posture posture) {
    // The number keys 1 to 6 jump to the postures in their table's order.
    desk_.key(static_cast<SDL_Keycode>(SDLK_1 + static_cast<int>(posture)));
}

void DesktopPlayer::turn(Turn way, int frames, bool fine) {
    const SDL_Keycode arrows[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    if (fine) desk_.keyDown(SDLK_LSHIFT);
    // Frames become seconds, so 30 frames hold the arrow for 0.5; an integer 60 would cut that to
    // 0.
    desk_.holdKey(arrows[static_cast<int>(way)], frames / 60.0);
    if (fine) desk_.keyUp(SDLK_LSHIFT);
}

void DesktopPlayer::quit() { desk_.closeWindow(); }
