/*
 * Turns characters into white glyph pictures and packs them into shared texture pages. A request
 * looks in the cache first; on a miss the font picks its own face or the fallback, SDL_ttf draws
 * the character, the ink is spread for the outline, and the picture goes onto the current page. A
 * page fills in shelves, left to right and then downwards, and a new one starts when no shelf fits
 * below.
 */
#include "engine/graphics/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/SdlSurface.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

/// Japanese faces sit on a baseline this far down their square.
constexpr float kBaseline = 0.88f;
constexpr int kLargestSize = 400;
constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;

/// Spreads the ink over a disc with a soft rim. The picture also gains a clear border, which filtering needs.
Glyph spread(const Glyph& glyph, int radius) {
    // One pixel more than the radius, so that radius 0 still weighs its only offset 1 and copies
    // the ink unchanged.
    const int margin = radius + 1;
    const Image& ink = glyph.image;
    Glyph grown{Image(ink.width + 2 * margin, ink.height + 2 * margin), glyph.left - margin, glyph.top - margin};
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // At radius 2 the offset (2, 0) weighs 1, (2, 1) about 0.76 and (2, 2) about 0.17;
            // corners that come out at zero or less are skipped.
            const float weight = std::min(1.0f, static_cast<float>(margin) - Vec2{dx, dy}.length());
            for (int y = 0; weight > 0 && y < ink.height; ++y) {
                const Color* from = &ink.pixels[static_cast<size_t>(y) * ink.width];
                Color* to = &grown.image.at(margin + dx, y + margin + dy);
                for (int x = 0; x < ink.width; ++x) {
                    const auto level = static_cast<std::uint8_t>(static_cast<float>(from[x].a) * weight);
                    // The strongest copy wins instead of adding up, so overlaps cannot overflow.
                    // Four equal channels make white premultiplied by its alpha.
                    if (level > to[x].a) to[x] = {level, level, level, level};
                }
            }
        }
    }
    return grown;
}

}  // namespace

/// One font file opened at one size. When the file is missing it has no characters.
class Font::Face {
public:
    struct Metrics {
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    };

    Face(std::string_view path, int size) {
        // SDL_ttf counts its starts, so each face pairs this one with the quit in its destructor.
        TTF_Init();
        font_ = TTF_OpenFont(FileUtils::getInstance()->fullPathForFilename(path).c_str(), size);
        if (!font_) reportMissing("file", path);
        if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_, character); }

    // Needs an open font, which holds for a face that faceWith returned.
    Metrics metricsOf(char32_t character) const {
        Metrics m;
        TTF_GlyphMetrics32(font_, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
        return m;
    }

    Glyph rasterize(char32_t character, int baseline) const {
        const Metrics metrics = metricsOf(character);
        if (metrics.top <= metrics.bottom) return {};
        const SdlSurface surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
        if (!surface) return {};
        // The surface starts at the pen and the face's ascent, unless the ink reaches beyond them.
        return {imageOf(*surface), std::min(0, metrics.left), baseline - std::max(TTF_FontAscent(font_), metrics.top)};
    }

private:
    TTF_Font* font_ = nullptr;
};

Font::Font(std::string_view path, int size) : size_(size), face_(std::make_unique<Face>(path, size)) {}

Font::~Font() = default;

float Font::advanceOf(char32_t character) {
    // The entry starts at 0 and stays there for control characters such as a line break. Later
    // calls find it, so a missing glyph is reported once per font.
    const auto [entry, isNew] = advances_.try_emplace(character, 0);
    if (isNew && character >= U' ') {
        const Face* face = faceWith(character);
        entry->second = static_cast<float>(face ? face->metricsOf(character).advance : size_ / 2);
        if (!face) reportMissing("glyph", toUtf8({&character, 1}));
    }
    return entry->second;
}

float Font::measure(std::u32string_view text) {
    float width = 0;
    for (const char32_t character : text) width += advanceOf(character);
    return width;
}

Glyph Font::rasterize(char32_t character, int outline) {
    const Face* face = character > U' ' ? faceWith(character) : nullptr;
    if (!face) return {};
    // At size 50 the baseline lies 44 pixels below the top of the line, whatever ascent the face
    // itself has.
    const Glyph glyph =
        face->rasterize(character, static_cast<int>(std::lround(static_cast<float>(size_) * kBaseline)));
    return glyph.image.pixels.empty() ? glyph : spread(glyph, outline);
}

Font::Face* Font::faceWith(char32_t character) {
    if (face_->has(character)) return face_.get();
    if (!fallback_) fallback_ = std::make_unique<Face>(kFallbackFont, size_);
    return fallback_->has(character) ? fallback_.get() : nullptr;
}

Font& FontCache::getFont(std::string_view path, float size) {
    const int pixels = std::clamp(static_cast<int>(std::lround(size)), 1, kLargestSize);
    // Sizes 23.6 and 24.2 share the font of 24 pixels. A map never moves its elements, which the
    // font pointers in the glyph keys depend on.
    return fonts_.try_emplace({std::string(path), pixels}, path, pixels).first->second;
}

FontCache::AtlasGlyph FontCache::getGlyph(Font& font, char32_t character, int outline) {
    const std::tuple key{&font, character, outline};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    Glyph glyph = font.rasterize(character, outline);
    // A picture 20 high whose top is 5 below the line's top has its bottom at -25, as y grows
    // upwards here.
    const Vec2 offset{glyph.left, -glyph.top - glyph.image.height};
    const SpriteFrame frame = glyph.image.pixels.empty() ? SpriteFrame() : pack(std::move(glyph.image));
    // Stored only after packing, because pack may clear the whole map.
    return glyphs_[key] = {frame, offset};
}

SpriteFrame FontCache::pack(Image image) {
    // With the pen at 1000, a picture 60 wide would end at 1060, so a new shelf opens below the
    // tallest picture of this one.
    if (penX_ + image.width > kPageSide) {
        penX_ = 0;
        shelfTop_ = shelfBottom_;
    }
    if (!page_ || shelfTop_ + image.height > kPageSide) {
        // Labels hold the pages that they use, so forgetting the rest is all it takes to bound the atlas.
        if (++pageCount_ % kMostPages == 0) glyphs_.clear();
        page_ = makeRef<Texture>(Size{kPageSide, kPageSide});
        penX_ = shelfTop_ = shelfBottom_ = 0;
    }
    SpriteFrame frame{page_, {{penX_, shelfTop_}, {image.width, image.height}}};
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + image.height);
    const int left = std::exchange(penX_, penX_ + image.width);
    page_->updatePart(std::move(image), left, shelfTop_);
    return frame;
}

}  // namespace engine
