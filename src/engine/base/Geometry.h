#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace engine {

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }

/// A point or a displacement. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    /// The point that lies at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& r) const {
        return minX() <= r.maxX() && r.minX() <= maxX() && minY() <= r.maxY() && r.minY() <= maxY();
    }
    /// The common part, of size zero when there is none.
    Rect intersection(const Rect& other) const;
};

/// The map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and turns (clockwise, in degrees) about `pivot`, and puts the pivot at `position`.
    static Affine place(Vec2 position, float rotation = 0, Vec2 scale = {1, 1}, Vec2 pivot = {});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    /// None when a scale is zero.
    std::optional<Affine> inverse() const;
};

/// Red, green, blue and opacity, not premultiplied.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// Tints one colour by another.
    constexpr Color operator*(Color other) const {
        constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr float mix(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
Color mix(Color from, Color to, float t);

}  // namespace engine
