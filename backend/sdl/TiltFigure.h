// The small phone in the bottom-right corner that shows a desktop player how the keyboard has
// turned the phone: it turns with the roll and tips with the pitch, seen a little from above, so
// that lying flat still shows which face is up (the screen, or the back). Shown while the phone
// is away from upright or a key is moving it; never while a motion sensor gives the readings.
// shape() is plain geometry in view points (origin top left), draw() hands it to SDL.
#pragma once

#include "backend/sdl/Letterbox.h"

#include "engine/Geometry.h"

#include <SDL.h>

#include <array>

namespace backend {

class TiltFigure {
public:
    // The figure's centre (view points) and its phone's size upright, in landscape.
    static constexpr engine::Point kCentre{448, 290};
    static constexpr float kWidth = 36;
    static constexpr float kHeight = 20;
    // How far above the phone the figure is seen from, in degrees.
    static constexpr double kViewElevation = 35;

    struct Shape {
        std::array<engine::Point, 4> body; // the phone's outline, from its top left, clockwise
        std::array<engine::Point, 4> face; // its screen, or on the back its camera's patch
        engine::Point button; // the home button, on the short side right of the screen upright
        bool screenSeen = true; // false: the back faces the viewer (face down, say)
    };

    // roll and pitch in degrees as the keyboard tilt keeps them: roll anticlockwise, pitch tips
    // the top edge away from the player.
    static Shape shape(double roll, double pitch);
    static void draw(SDL_Renderer* renderer, const Shape& shape, const Letterbox& output);
};

} // namespace backend
