#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Affine Affine::place(Vec2 position, float rotation, Vec2 scale, Vec2 pivot) {
    const float cosine = rotation == 0 ? 1 : std::cos(toRadians(rotation));
    const float sine = rotation == 0 ? 0 : std::sin(toRadians(rotation));
    Affine result{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    const Vec2 shift = position - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Rect Affine::apply(const Rect& rect) const {
    const Size extent{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                      std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {apply(rect.center()) - extent.center(), extent};
}

std::optional<Affine> Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (!std::isnormal(determinant)) return std::nullopt;
    const float k = 1 / determinant;
    return Affine{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float x, float y) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(mix(x, y, t), 0.f, 255.f)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
