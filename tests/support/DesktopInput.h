// A desktop player for tests: SDL events (mouse buttons and motion, keys) pushed onto SDL's own
// queue, which the game reads at its next frame and turns into touches and tilt through the same
// input mapping a player's window uses, at the window's real size (960 by 640, the 480 by 320
// points at 2x). The game must be started with Options::desktopInput. Every call runs the frames
// it says, so that each event is read and delivered before the next one is pushed.
//
//   automation::Game game({..., .desktopInput = true});
//   DesktopInput desk(game);
//   desk.click({240, 160});                  // left button down and up on that scene point
//   desk.drag({100, 100}, {300, 100});       // left button, moved over a few frames
//   desk.moveFast({{110, 100}, {120, 100}}); // many motions read in one frame
//   desk.rightClick({120, 80});              // a pinned finger, or lifts the one under it
//   desk.landTogether({{100, 80}, {300, 80}}); // pinned fingers that land in one touch event
//   desk.key(SDLK_2);                        // upside down; desk.holdKey(SDLK_LEFT, 0.5) tilts
//   desk.resizeWindow(1280, 720);            // a wider window: bars left and right
#pragma once

#include "automation/Game.h"
#include "TestHelpers.h"
#include "engine/Geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

class DesktopInput {
public:
    static constexpr int kWindowWidth = 960;
    static constexpr int kWindowHeight = 640;

    explicit DesktopInput(automation::Game& game) : game_(game) {}

    // --- the mouse (scene points, origin lower left) ---------------------------------------------
    void press(engine::Point p) { button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, p); }
    void release(engine::Point p) { button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, p); }
    void moveTo(engine::Point p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = windowX(p);
        e.motion.y = windowY(p);
        e.motion.state = leftDown_ ? SDL_BUTTON_LMASK : 0;
        push(e);
    }
    // A fast mouse: every motion to these points is on SDL's queue before the game's next frame.
    void moveFast(const std::vector<engine::Point>& points) {
        for (const engine::Point& p : points) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = windowX(p);
            e.motion.y = windowY(p);
            e.motion.state = leftDown_ ? SDL_BUTTON_LMASK : 0;
            SDL_PushEvent(&e);
        }
        game_.frames(1);
    }
    void click(engine::Point p) {
        moveTo(p);
        press(p);
        release(p);
    }
    // Left button from `from` to `to`, moving in `steps` motions of one frame each.
    void drag(engine::Point from, engine::Point to, int steps = 10) {
        moveTo(from);
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(testhelpers::alongLine(from, to, i, steps));
        release(to);
    }
    // Puts down a pinned finger there, or lifts the one under it.
    void rightClick(engine::Point p) {
        moveTo(p);
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, p);
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, p);
    }

    // Pinned fingers that land in the same instant: Ctrl held, a right click marks each point,
    // and letting go of Ctrl lands them all in one touch event.
    void landTogether(std::initializer_list<engine::Point> points) {
        keyDown(SDLK_LCTRL);
        for (const engine::Point& p : points) rightClick(p);
        keyUp(SDLK_LCTRL);
    }

    // The window's close button.
    void closeWindow() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        push(e);
    }

    // --- keys ------------------------------------------------------------------------------------
    void keyDown(SDL_Keycode k) { keyEvent(SDL_KEYDOWN, k); }
    void keyUp(SDL_Keycode k) { keyEvent(SDL_KEYUP, k); }
    // A press and release (a posture, shake, swing, Enter, Escape, F1).
    void key(SDL_Keycode k) {
        keyDown(k);
        keyUp(k);
    }
    // Held for that long (an arrow's tilt), then released.
    void holdKey(SDL_Keycode k, double seconds) {
        keyDown(k);
        game_.frames(std::max(0, static_cast<int>(std::lround(seconds * 60)) - 1));
        keyUp(k);
    }

    // --- the window -------------------------------------------------------------------------------
    // The window takes a new size, as when the player drags its corner: the screen is scaled as
    // large as fits and centred between bars, and the mouse's pixels are placed accordingly.
    void resizeWindow(int width, int height) {
        width_ = width;
        height_ = height;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.data1 = width;
        e.window.data2 = height;
        push(e);
    }

    // A scene point in the window's pixels, where the letterbox puts it.
    int windowX(engine::Point p) const {
        return static_cast<int>(std::lround((width_ - 480.0 * scale()) / 2 + p.x * scale()));
    }
    int windowY(engine::Point p) const {
        return static_cast<int>(std::lround((height_ - 320.0 * scale()) / 2 + (320.0 - p.y) * scale()));
    }

private:
    void button(Uint32 type, Uint8 which, engine::Point p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = windowX(p);
        e.button.y = windowY(p);
        if (which == SDL_BUTTON_LEFT) leftDown_ = type == SDL_MOUSEBUTTONDOWN;
        push(e);
    }
    void keyEvent(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        push(e);
    }
    // One event, then one frame, in which the game reads it.
    void push(SDL_Event& e) {
        SDL_PushEvent(&e);
        game_.frames(1);
    }

    double scale() const { return std::min(width_ / 480.0, height_ / 320.0); }

    automation::Game& game_;
    int width_ = kWindowWidth;
    int height_ = kWindowHeight;
    bool leftDown_ = false;
};
