#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/graphics/Texture.h"

namespace engine {

inline constexpr std::string_view kDefaultFont = "res/Fonts/TT_Skip-B.ttf";
inline constexpr std::string_view kFallbackFont = "res/Fonts/Fallback.ttf";

/// The white picture of one character.
struct Glyph {
    /// Empty for a blank.
    Image image;
    /// The picture's top left corner: to the right of the pen, and down from the top of the line.
    int left = 0;
    int top = 0;
};

/// One typeface at one size, backed by the fallback face. A line of it is as tall as its size.
class Font {
public:
    Font(std::string_view path, int size);
    ~Font();

    int getSize() const { return size_; }
    /// How far the pen moves. A character that neither face has is reported as missing, and left blank.
    float advanceOf(char32_t character);
    float measure(std::u32string_view text);
    /// Grown by `outline` pixels all round.
    Glyph rasterize(char32_t character, int outline = 0);

private:
    class Face;
    Face* faceWith(char32_t character);

    int size_;
    std::unique_ptr<Face> face_;
    std::unique_ptr<Face> fallback_;
    std::unordered_map<char32_t, float> advances_;
};

/// The open fonts, and the atlas that their glyphs are drawn from.
class FontCache : public Singleton<FontCache> {
public:
    struct AtlasGlyph {
        SpriteFrame frame;
        /// From the pen at the top of the line to the frame's bottom left corner.
        Vec2 offset;
    };

    Font& getFont(std::string_view path, float size);
    AtlasGlyph getGlyph(Font& font, char32_t character, int outline);

private:
    SpriteFrame pack(Image image);

    std::map<std::pair<std::string, int>, Font> fonts_;
    std::map<std::tuple<const Font*, char32_t, int>, AtlasGlyph> glyphs_;
    RefPtr<Texture> page_;
    int pageCount_ = 0;
    int penX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

}  // namespace engine
