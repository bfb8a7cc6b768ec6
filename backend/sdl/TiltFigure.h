// The small phone in the bottom-right corner that shows a desktop player how the keyboard has
// turned the phone, in two views side by side: from the front it turns with the roll (its home
// button goes round with it), and from its side it tips with the pitch, its screen drawn on the
// face it shows, towards the player (on the right) when upright, up when face up, down when face
// down. Shown while the phone is away from upright or a key is moving it; never while a motion
// sensor gives the readings. shape() is plain geometry in view points (origin top left).
#pragma once

#include "backend/sdl/Letterbox.h"

#include "engine/Geometry.h"

#include <SDL.h>

#include <array>

namespace backend {

class TiltFigure {
public:
    using Quad = std::array<engine::Point, 4>;

    // The centres of the front and side views (view points), and the phone's size upright.
    static constexpr engine::Point kFront{426, 292};
    static constexpr engine::Point kSide{463, 292};
    static constexpr float kWidth = 32;
    static constexpr float kHeight = 20;
    static constexpr float kThickness = 5;

    struct Shape {
        Quad body; // front view: the phone's outline, from its top left, clockwise
        Quad face; // front view: its screen
        engine::Point button; // front view: the home button, right of the screen when upright
        Quad side; // side view: the phone's edge, top end first
        Quad sideScreen; // side view: the thin band of the screen on its face
    };

    // roll and pitch in degrees as the keyboard tilt keeps them: roll anticlockwise, pitch tips
    // the top edge away from the player (towards face up).
    static Shape shape(double roll, double pitch);
    static void draw(SDL_Renderer* renderer, const Shape& shape, const Letterbox& output);
};

} // namespace backend
