/*
 * Moves pictures between files, SDL surfaces and `Image`. Decoding ends in `imageOf`, which turns
 * a surface of any format into tightly packed, premultiplied pixels; saving wraps those pixels in
 * a surface that borrows them. Measuring takes its own path: the first two bytes tell PNG from
 * JPEG, and only header fields are read after that. Failures come back as an empty optional, an
 * empty image or false.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "engine/graphics/SdlSurface.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 92;
constexpr int kLongestSide = 16384;

// Past the end, `get` gives -1, which goes in as the byte 0xff, so callers must check the stream
// before they trust the value.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
    return value;
}

Size measurePng(std::istream& in) {
    constexpr int kSizeOffset = 16;
    in.seekg(kSizeOffset);
    const auto width = readBigEndian(in, 4);
    return {width, readBigEndian(in, 4)};
}

Size measureJpeg(std::istream& in) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    while (in) {
        const auto marker = readBigEndian(in, 2);
        const auto length = readBigEndian(in, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            in.ignore(1);
            const auto height = readBigEndian(in, 2);
            return {readBigEndian(in, 2), height};
        }
        // The length counts its own two bytes. Anything below 2 would wrap around in the unsigned
        // subtraction and skip far too much.
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return {};
}

}  // namespace

Image::Image(int across, int down, Color fill)
    : width(across), height(down), pixels(static_cast<size_t>(across) * down, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) return std::nullopt;
    return imageOf(*decoded);
}

std::optional<Size> Image::measure(const std::string& fullPath) {
    constexpr std::uint32_t kPngStart = 0x8950, kJpegStart = 0xffd8;
    std::ifstream in(fullPath, std::ios::binary);
    const auto start = readBigEndian(in, 2);
    const Size size = start == kPngStart ? measurePng(in) : start == kJpegStart ? measureJpeg(in) : Size();
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // A file that ends early has set the stream's fail state by now, even if the numbers read from
    // it look plausible.
    if (!in || shorter < 1 || longer > kLongestSide) return std::nullopt;
    return size;
}

bool Image::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Color pixel) { return pixel.a == 255; });
}

bool Image::save(const std::string& fullPath) const {
    const SdlSurface all(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32));
    // Dropping the alpha of premultiplied colours is the same as laying them on black: half-clear
    // white is stored as 128, 128, 128 and stays that grey.
    const SdlSurface rgb(SDL_ConvertSurfaceFormat(all.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return false;
    return (fullPath.ends_with(".png") ? IMG_SavePNG(rgb.get(), fullPath.c_str())
                                       : IMG_SaveJPG(rgb.get(), fullPath.c_str(), kJpegQuality)) == 0;
}

Image imageOf(SDL_Surface& surface) {
    const SdlSurface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so the pitch and not the width leads to the next one.
        const auto* row =
            static_cast<const Color*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch / sizeof(Color);
        Color* out = &image.at(0, y);
        for (int x = 0; x < image.width; ++x) {
            if (row[x].a != 0) out[x] = row[x].a == 255 ? row[x] : premultiplied(row[x]);
        }
    }
    return image;
}

}  // namespace engine
