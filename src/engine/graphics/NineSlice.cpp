/*
 * Draws a picture as a grid of three by three slices, so that its borders keep their size while
 * the middle stretches. Each side is cut twice, once in the picture and once in the box, and
 * matching slices are paired. Unsliced or unstretched pictures take the plain sprite's single
 * quad.
 */
#include "engine/graphics/NineSlice.h"

#include <array>

namespace engine {
namespace {

/// The four edges of the three slices along one side.
std::array<float, 4> edges(float length, float first, float last) {
    // Borders that do not fit shrink in proportion: 20 and 40 in a length of 30 are halved, giving
    // 0, 10, 10, 30.
    const float squeeze = first + last > length && length > 0 ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

/// The same within the picture, which must keep a middle to stretch.
std::array<float, 4> sourceEdges(float length, float first, float last) {
    // One pixel is set aside and then put back in the middle: borders of 5 and 5 in 10 give 0,
    // 4.5, 5.5, 10.
    auto result = edges(length - 1, first, last);
    ++result[2];
    ++result[3];
    return result;
}

}  // namespace

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Rect& source = getSpriteFrame().rect;
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    if (!sliced_ || size == source.size) return Sprite::draw(renderer, state);

    const Size third{std::floor(source.size.width / 3), std::floor(source.size.height / 3)};
    const Insets insets = insets_.value_or(Insets{third.width, third.height, third.width, third.height});
    const auto u = sourceEdges(source.size.width, insets.left, insets.right);
    const auto v = sourceEdges(source.size.height, insets.top, insets.bottom);
    const auto x = edges(size.width, insets.left, insets.right);
    const auto down = edges(size.height, insets.top, insets.bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            renderer.drawTexture(
                getTexture(),
                {source.origin + Vec2{u[column], v[row]}, {u[column + 1] - u[column], v[row + 1] - v[row]}},
                {{x[column], size.height - down[row + 1]}, {x[column + 1] - x[column], down[row + 1] - down[row]}},
                state);
        }
    }
}

}  // namespace engine
