// The keyboard tilt's phone figure; see TiltFigure.h. A point of the phone (u along its long
// side, v up its short side, both from its centre) is tipped about the long side, turned in the
// picture's plane and then seen from kViewElevation above: what goes away from the player rises.
#include "backend/sdl/TiltFigure.h"

#include <cmath>
#include <numbers>

namespace backend {

using engine::Point;

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct View {
    double cosRoll, sinRoll, cosPitch, sinPitch, cosView, sinView;

    // View points, y down.
    Point at(double u, double v) const {
        const double y = v * cosPitch;
        const double z = -v * sinPitch; // towards the player is +z
        const double x = u * cosRoll - y * sinRoll;
        const double up = u * sinRoll + y * cosRoll;
        const double seen = up * cosView - z * sinView;
        return {TiltFigure::kCentre.x + static_cast<float>(x),
                TiltFigure::kCentre.y - static_cast<float>(seen)};
    }
};

void fill(SDL_Renderer* renderer, const std::array<Point, 4>& corners, SDL_Color color,
          const Letterbox& output) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = output.viewToWindow(corners[static_cast<size_t>(i)]);
        v[i] = {{p.x, p.y}, color, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

std::array<Point, 4> around(Point c, float r) {
    return {Point{c.x - r, c.y - r}, Point{c.x + r, c.y - r}, Point{c.x + r, c.y + r},
            Point{c.x - r, c.y + r}};
}

} // namespace

TiltFigure::Shape TiltFigure::shape(double roll, double pitch) {
    const View view{std::cos(radians(roll)),           std::sin(radians(roll)),
                    std::cos(radians(pitch)),          std::sin(radians(pitch)),
                    std::cos(radians(kViewElevation)), std::sin(radians(kViewElevation))};
    const double w = kWidth / 2, h = kHeight / 2;
    Shape s;
    s.body = {view.at(-w, h), view.at(w, h), view.at(w, -h), view.at(-w, -h)};
    // The screen's normal, tipped with the phone, against the direction towards the viewer.
    s.screenSeen = std::cos(radians(pitch - kViewElevation)) >= 0;
    if (s.screenSeen) {
        const double sw = w - 7, sh = h - 2;
        s.face = {view.at(-sw - 2, sh), view.at(sw - 2, sh), view.at(sw - 2, -sh), view.at(-sw - 2, -sh)};
        s.button = view.at(w - 4.5, 0);
    } else {
        // The back shows its camera, at the end away from the button.
        s.face = {view.at(-w + 3, h - 3), view.at(-w + 9, h - 3), view.at(-w + 9, h - 8),
                  view.at(-w + 3, h - 8)};
        s.button = view.at(w - 4.5, 0);
    }
    return s;
}

void TiltFigure::draw(SDL_Renderer* renderer, const Shape& shape, const Letterbox& output) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A soft backing, so the phone reads on any picture under it.
    fill(renderer, around(kCentre, kWidth / 2 + 6), {255, 255, 255, 130}, output);
    constexpr SDL_Color kDark{40, 40, 48, 235};
    // The outline: the body a little larger, in the dark, under the body itself.
    std::array<Point, 4> outline = shape.body;
    for (Point& p : outline) {
        const float dx = p.x - kCentre.x, dy = p.y - kCentre.y, d = std::hypot(dx, dy);
        if (d > 0) p = {p.x + 1.2f * dx / d, p.y + 1.2f * dy / d};
    }
    fill(renderer, outline, kDark, output);
    if (shape.screenSeen) {
        fill(renderer, shape.face, {120, 200, 255, 240}, output);
        fill(renderer, around(shape.button, 1.6f), {200, 200, 210, 240}, output);
    } else {
        fill(renderer, shape.body, {170, 170, 180, 240}, output);
        fill(renderer, shape.face, kDark, output);
    }
}

} // namespace backend
