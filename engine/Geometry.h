// Points, sizes, rectangles, colours and 2D affine transforms in the engine's units:
// points on a 480 by 320 screen, origin lower left, y up; angles in degrees, clockwise positive.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Serves both as a position and as an offset between positions, so the operators work on each
// coordinate separately. Equality is exact float comparison with no tolerance.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point& operator+=(Point o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Point& operator-=(Point o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// The lower and left edges are inside, the upper and right edges are not.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }

    // Half-open test, so two rectangles sharing an edge never both claim a point on it: with x
    // from 0 to 10, x = 0 is inside and x = 10 belongs to the neighbour. A zero width or height
    // contains nothing.
    constexpr bool containsPoint(Point p) const {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    // Closed comparison on all four edges, unlike containsPoint, so a rectangle contains itself.
    constexpr bool containsRect(const Rect& r) const {
        return r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() && r.maxY() <= maxY();
    }
    // Rectangles that merely touch along an edge or corner do not intersect, because equality
    // counts as apart.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(r.minX() >= maxX() || r.maxX() <= minX() || r.minY() >= maxY() || r.maxY() <= minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

namespace colors {
inline constexpr Color3B white{255, 255, 255};
inline constexpr Color3B black{0, 0, 0};
inline constexpr Color3B red{255, 0, 0};
} // namespace colors

// x' = a*x + c*y + tx,  y' = b*x + d*y + ty
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the x axis goes and (c, d) where the y axis
    // goes; tx and ty are added last.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The transform that applies `first`, then this one.
    constexpr AffineTransform after(const AffineTransform& first) const {
        // Order matters. With this = scale by 2 and first = shift by (10, 0), tx becomes 2 * 10 =
        // 20, so x = 1 maps to 22, the same as shifting to 11 and then doubling.
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    constexpr AffineTransform inverted() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane, such as scale 0, has no inverse. The identity comes
        // back instead of a division by zero, and the caller gets no other sign of it.
        if (det == 0) return identity();
        // For scale 2 with tx = 10, det is 4, the new a is 0.5 and the new tx is -2 * 10 / 4 = -5,
        // so 12 goes back to 1.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed, since after a turn or a mirroring any of them can be the
        // extreme one.
        const Point p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                            apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        // Starts from a real corner; starting from 0 would stretch the box to the origin.
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Point& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace engine
