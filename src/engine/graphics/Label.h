#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Font.h"
#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Everything about a label but its text.
struct TextStyle {
    std::string fontName{kDefaultFont};
    float fontSize = 20;
    Color color = kWhite;
    Color outlineColor = kBlack;
    int outlineSize = 0;
    /// The line height in font sizes. The characters sit at the top of their line, with the spare room below them.
    float lineSpacing = 1;
    /// Lines wrap at this width. A side of 0 fits the text; text that is too tall overflows and is not cut.
    Size area;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;

    bool operator==(const TextStyle&) const = default;
};

/// Lines of text, anchored at their centre. The content size follows each change at once.
class Label : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& getString() const { return text_; }
    void setString(std::string text);
    const TextStyle& getStyle() const { return style_; }
    void setStyle(TextStyle style);

    /// Also returns to the face's own line height.
    void setFontName(std::string path);
    float getFontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    Color getTextColor() const { return style_.color; }
    void setTextColor(Color color) { style_.color = color; }
    /// A size of 0 takes the outline away. An outline does not count towards the content size.
    void enableOutline(Color color, int size);
    float getLineHeight() const { return style_.fontSize * style_.lineSpacing; }
    void setLineHeight(float height);
    void setDimensions(Size area);
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// The place before the character with that index, or after the last one: a box of no width, in the label's space.
    Rect getCaretBox(size_t index) const;

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Line {
        size_t start;
        size_t length;
        /// The top left corner.
        Vec2 pen;
    };
    struct Quad {
        SpriteFrame frame;
        Vec2 origin;
    };

    Font& font() const;
    void layOut();
    std::vector<Quad> typeset(int outline) const;

    std::string text_;
    TextStyle style_;
    std::u32string characters_;
    std::vector<Line> lines_;
    Size textSize_;
    // Made on the first draw after a change, so that text that is never seen is never rasterised.
    bool typeset_ = false;
    std::vector<Quad> outlineQuads_;
    std::vector<Quad> fillQuads_;
};

}  // namespace engine
