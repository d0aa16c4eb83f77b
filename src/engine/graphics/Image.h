#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory: four bytes each, top row first, with red, green and blue already multiplied by the opacity.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int across, int down, Color fill = {0, 0, 0, 0});

    /// From the bytes of a picture file.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of a PNG or JPEG file, from its header alone.
    static std::optional<Size> measure(const std::string& fullPath);

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool isOpaque() const;
    /// Writes the picture as it looks on black: a PNG when the name ends in ".png", and a JPEG otherwise.
    bool save(const std::string& fullPath) const;
};

constexpr Color premultiplied(Color color) { return color * Color{color.a, color.a, color.a, 255}; }

}  // namespace engine
