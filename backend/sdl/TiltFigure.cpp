// The keyboard tilt's phone figure; see TiltFigure.h. Front view: a point (u along the phone's
// long side, v up its short side) turned by the roll in the picture's plane. Side view: the
// phone's short side seen edge on, v up it and w out of its screen, tipped by the pitch, with the
// player to the right: tipping the top away moves it left, and the screen turns up.
#include "backend/sdl/TiltFigure.h"

#include <cmath>
#include <numbers>

namespace backend {

using engine::Point;

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A point of a figure at `centre` turned by `degrees` anticlockwise, y down on screen.
Point turned(Point centre, double degrees, double u, double v) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {centre.x + static_cast<float>(u * c - v * s), centre.y - static_cast<float>(u * s + v * c)};
}

TiltFigure::Quad box(Point centre, double degrees, double left, double right, double bottom, double top) {
    return {turned(centre, degrees, left, top), turned(centre, degrees, right, top),
            turned(centre, degrees, right, bottom), turned(centre, degrees, left, bottom)};
}

void fill(SDL_Renderer* renderer, const TiltFigure::Quad& corners, SDL_Color color, const Letterbox& output) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = output.viewToWindow(corners[static_cast<size_t>(i)]);
        v[i] = {{p.x, p.y}, color, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

} // namespace

TiltFigure::Shape TiltFigure::shape(double roll, double pitch) {
    const double w = kWidth / 2, h = kHeight / 2, t = kThickness / 2;
    Shape s;
    s.body = box(kFront, roll, -w, w, -h, h);
    s.face = box(kFront, roll, -w + 3, w - 8, -h + 2.5, h - 2.5);
    s.button = turned(kFront, roll, w - 4, 0);
    // Upright the edge stands with its screen towards the player on the right; a pitch turns it
    // anticlockwise, so tipping the top away (towards face up) leans it left.
    s.side = box(kSide, pitch, -t, t, -h, h);
    s.sideScreen = box(kSide, pitch, t - 1.8, t, -h + 1.5, h - 1.5);
    return s;
}

void TiltFigure::draw(SDL_Renderer* renderer, const Shape& shape, const Letterbox& output) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A soft backing round both views, so the figure reads on any picture under it.
    const float left = kFront.x - kWidth / 2 - 5, right = kSide.x + kHeight / 2 + 4;
    const float top = kFront.y - kHeight / 2 - 6, bottom = kFront.y + kHeight / 2 + 6;
    // Everything a little see-through: the game under it stays in sight.
    fill(renderer, {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}},
         {255, 255, 255, 110}, output);
    constexpr SDL_Color kDark{40, 40, 48, 200};
    constexpr SDL_Color kScreen{90, 180, 255, 215};
    fill(renderer, shape.body, kDark, output);
    fill(renderer, shape.face, kScreen, output);
    const Point b = shape.button;
    fill(renderer,
         {Point{b.x - 1.5f, b.y - 1.5f}, Point{b.x + 1.5f, b.y - 1.5f}, Point{b.x + 1.5f, b.y + 1.5f},
          Point{b.x - 1.5f, b.y + 1.5f}},
         {200, 200, 210, 215}, output);
    fill(renderer, shape.side, kDark, output);
    fill(renderer, shape.sideScreen, kScreen, output);
}

} // namespace backend
