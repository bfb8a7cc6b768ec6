// Turns SDL events into the phone's input: touches (mouse, pinned fingers, touch screens),
// accelerometer readings (keyboard tilt, or a motion-sensing controller when one reports), the
// lifecycle events of the window, and the desktop's own keys (alerts, help, full screen).
// Needs no window: tests hand it events they build. The window's size (in the units SDL uses for
// mouse events) is told through setWindowSize.
// A frame's events go in together through handleFrame: as on a phone, each finger then moves at
// most once between the touches that begin or end around it, to the latest point it reached, so
// a fast drag is one move a frame however many motion events the mouse sent.
//
// Keys: arrows tilt (slowly with Shift); 1 upright, 2 upside down, 3 portrait left, 4 portrait
// right, 5 face up, 6 face down; S shake; W swing; Enter/Escape for alerts; F1 help; F11 full
// screen; Ctrl held while right-clicking marks points, and fingers land on all of them when it
// is let go.
#pragma once

#include "backend/sdl/InputSink.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/PointerFingers.h"
#include "backend/sdl/TiltSimulator.h"

#include "engine/Acceleration.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

namespace backend {

class InputMapper {
public:
    explicit InputMapper(InputSink& sink) : sink_(sink) {}

    void setWindowSize(engine::Size window) { letterbox_.setWindowSize(window); }
    const Letterbox& letterbox() const { return letterbox_; }

    // One event, delivered at once (every motion is a move).
    void handle(const SDL_Event& event);
    // One frame's events, in order, with each finger's motions joined as said above.
    void handleFrame(const std::vector<SDL_Event>& events);
    // The game went on to another stage or screen: the pinned fingers lift and the marks go.
    void liftPinned() { send(pointer_.liftPinned()); }

    // This frame's reading: the controller's latest while one reports, else the keyboard tilt.
    engine::Acceleration reading(double dt);

    const PointerFingers& pointerFingers() const { return pointer_; }
    // While the controls' help is shown the game stands still: no touch, key or reading reaches
    // it, only F1 and Escape (which close the help), F11 and the window's own events.
    bool isHelpShown() const { return helpShown_; }
    TiltSimulator& tilt() { return tilt_; }
    const TiltSimulator& tilt() const { return tilt_; }
    // Whether the keyboard tilt's phone figure is shown: the keyboard gives the readings, and the
    // phone is away from upright or a key is moving it.
    bool isTiltFigureShown() const;

private:
    // A controller's accelerometer in m/s^2 (SDL's axes: +x right, +y top, +z towards the player)
    // in the phone's axes, in g: held upright facing the player it reads like the upright phone.
    static engine::Acceleration controllerToPhone(const float metresPerSecond2[3]);
    void mouseButton(const SDL_MouseButtonEvent& e, bool down);
    void mouseMotion(const SDL_MouseMotionEvent& e);
    void finger(const SDL_TouchFingerEvent& e);
    void key(const SDL_KeyboardEvent& e, bool down);
    void window(const SDL_WindowEvent& e);
    void send(const PointerFingers::Changes& changes);
    // The moves held back in this frame go out, as one event; before anything else reaches the
    // sink, so the order of events is kept.
    void flushMoves();
    void cancelFingers();
    void cancelScreenFingers(PointerFingers::Changes& changes);
    void releaseKeys();
    // Every finger cancelled and every held key let go, as when the window loses focus.
    void releaseAll();
    void toggleHelp();
    void setCtrl(int side, bool down);

    InputSink& sink_;
    Letterbox letterbox_;
    PointerFingers pointer_;
    TiltSimulator tilt_;
    std::optional<engine::Acceleration> controller_;
    SDL_JoystickID controllerId_ = -1;
    bool minimised_ = false;
    bool shiftHeld_[2] = {false, false};
    bool helpShown_ = false;
    bool ctrlHeld_[2] = {false, false};

    // Touch-screen fingers, by SDL's touch device and finger id, to ids of our own that never
    // meet the mouse's.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, std::pair<int, engine::Point>> screenFingers_;
    int nextScreenFinger_ = 1 << 20;

    // Inside handleFrame: moves are held back here, one per finger, in the order first moved.
    bool inFrame_ = false;
    PointerFingers::Changes heldMoves_;
};

} // namespace backend
