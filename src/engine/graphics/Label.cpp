/*
 * Lays out text in lines and draws it as one quad for each visible glyph. The work has two stages:
 * `layOut` breaks the characters into lines, places them and sets the content size at once, while
 * `typeset` fetches the glyphs on the first visible draw after a change. Setters that affect the
 * layout call `layOut`, which also marks the quads as stale. Lines are kept as indices into
 * `characters_`, so the two must change together. The y axis points up, so later lines have
 * smaller y.
 */
#include "engine/graphics/Label.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/graphics/LineBreaker.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// How much of the spare room goes before the text: none, half or all.
template <class Align>
float leadOf(Align align, float spare) {
    // The enumerators count 0, 1, 2, so a spare of 30 gives 0, 15 or 30. A negative spare, from
    // text that overflows, gives a negative lead: centred text then sticks out on both sides.
    return std::round(spare * static_cast<float>(align) / 2);
}

}  // namespace

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
    setAnchorPoint(kAnchorCenter);
    // `setString` returns early for an empty text, as it equals the initial one, so the content
    // size must be set here.
    layOut();
    setString(std::move(text));
}

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    characters_ = toUtf32(text_);
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Label::setFontName(std::string path) {
    style_.fontName = std::move(path);
    style_.lineSpacing = 1;
    layOut();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    layOut();
}

void Label::enableOutline(Color color, int size) {
    style_.outlineColor = color;
    style_.outlineSize = size;
    // The outline changes the glyphs but neither the line breaks nor the size, so the layout can
    // stay.
    typeset_ = false;
}

void Label::setLineHeight(float height) {
    // Kept as a ratio, so it follows later font sizes: a height of 30 at size 20 is 1.5, and
    // becomes 60 at size 40.
    if (style_.fontSize > 0) style_.lineSpacing = height / style_.fontSize;
    layOut();
}

void Label::setDimensions(Size area) {
    style_.area = area;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    style_.horizontal = horizontal;
    style_.vertical = vertical;
    layOut();
}

Rect Label::getCaretBox(size_t index) const {
    const Size size = getContentSize();
    // Where the caret stands without any lines: as if one empty line were aligned in the area.
    Vec2 top{leadOf(style_.horizontal, size.width),
             size.height - leadOf(style_.vertical, size.height - getLineHeight())};
    for (const Line& line : lines_) {
        // The last line that starts at or before the index wins. In "abc\ndef", index 3 is the end
        // of the first line and 4 the start of the second; the clamp below also covers spaces
        // dropped at a wrap.
        if (line.start > index) break;
        const auto before =
            std::u32string_view(characters_).substr(line.start, std::min(index - line.start, line.length));
        top = line.pen + Vec2{font().measure(before), 0};
    }
    return {{top.x, top.y - style_.fontSize}, {0, style_.fontSize}};
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (lines_.empty()) return;
    // Text may overflow its area on any side.
    const Size size = getContentSize();
    const Rect reach{{-textSize_.width, -textSize_.height},
                     {size.width + 2 * textSize_.width, size.height + 2 * textSize_.height}};
    if (state.tint.a == 0 || !renderer.isVisible(state.transform.apply(reach))) return;
    if (!std::exchange(typeset_, true)) {
        outlineQuads_ = style_.outlineSize > 0 ? typeset(style_.outlineSize) : std::vector<Quad>();
        fillQuads_ = typeset(0);
    }

    // Glyphs are sharp only when their pixels fall on the screen's.
    Affine place = state.transform;
    if (place.a == 1 && place.d == 1) {
        place.tx = std::round(place.tx);
        place.ty = std::round(place.ty);
    }
    const auto drawAll = [&](const std::vector<Quad>& quads, Color color) {
        const DrawState inked{place, state.tint * color};
        for (const Quad& quad : quads) renderer.drawFrame(quad.frame, {quad.origin, quad.frame.rect.size}, inked);
    };
    // All outlines go first, so that no outline covers the fill of a neighbouring glyph.
    drawAll(outlineQuads_, style_.outlineColor);
    drawAll(fillQuads_, style_.color);
}

Font& Label::font() const { return FontCache::getInstance()->getFont(style_.fontName, style_.fontSize); }

void Label::layOut() {
    typeset_ = false;
    lines_.clear();
    textSize_ = {};
    std::vector<float> widths;
    if (!characters_.empty()) {
        Font& face = font();
        for (const auto line :
             breakLines(characters_, style_.area.width, [&](char32_t c) { return face.advanceOf(c); })) {
            // The views point into `characters_`, which is what makes this subtraction a valid
            // index.
            lines_.push_back({static_cast<size_t>(line.data() - characters_.data()), line.size(), {}});
            widths.push_back(face.measure(line));
        }
        textSize_ = {*std::max_element(widths.begin(), widths.end()),
                     getLineHeight() * static_cast<float>(lines_.size())};
    }

    const Size size{style_.area.width > 0 ? style_.area.width : textSize_.width,
                    style_.area.height > 0 ? style_.area.height : textSize_.height};
    // With a height of 100 and two centred lines of 20, the spare is 60 and the tops lie at 70 and
    // 50.
    float top = size.height - leadOf(style_.vertical, size.height - textSize_.height);
    for (size_t i = 0; i < lines_.size(); ++i, top -= getLineHeight()) {
        lines_[i].pen = {leadOf(style_.horizontal, size.width - widths[i]), std::round(top)};
    }
    setContentSize(size);
}

std::vector<Label::Quad> Label::typeset(int outline) const {
    Font& face = font();
    std::vector<Quad> quads;
    for (const Line& line : lines_) {
        Vec2 pen = line.pen;
        for (const char32_t character : std::u32string_view(characters_).substr(line.start, line.length)) {
            const auto glyph = FontCache::getInstance()->getGlyph(face, character, outline);
            if (glyph.frame) quads.push_back({glyph.frame, pen + glyph.offset});
            // The advance ignores the outline, so the outline and fill quads line up. Characters
            // without a picture still move the pen.
            pen.x += face.advanceOf(character);
        }
    }
    return quads;
}

}  // namespace engine
