#pragma once

#include "engine/graphics/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// What the two kinds of text widget share. The size follows each change at once.
class TextWidget : public Widget {
public:
    const std::string& getString() const { return label_->getString(); }
    void setString(std::string text);
    const TextStyle& getStyle() const { return label_->getStyle(); }
    void setStyle(TextStyle style);

    /// Also returns to the face's own line height.
    void setFontName(std::string path);
    float getFontSize() const { return label_->getFontSize(); }
    void setFontSize(float size);
    Color getTextColor() const { return label_->getTextColor(); }
    void setTextColor(Color color) { label_->setTextColor(color); }
    void enableOutline(Color color, int size) { label_->enableOutline(color, size); }
    float getLineHeight() const { return label_->getLineHeight(); }
    void setLineHeight(float height);
    void setTextHorizontalAlignment(HAlign alignment) { setTextAlignment(alignment, getStyle().vertical); }
    void setTextVerticalAlignment(VAlign alignment) { setTextAlignment(getStyle().horizontal, alignment); }
    void setTextAlignment(HAlign horizontal, VAlign vertical);

    /// Lines wrap at the area's width. A side of 0 fits the text.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }
    void setContentSize(Size size) override { setTextAreaSize(size); }
    /// Makes lines that are wider than the area smaller instead of wrapping them.
    void setShrinkToFit(bool shrinks);

protected:
    TextWidget(std::string text, TextStyle style);

    bool shrinksToFit() const { return shrinks_; }

private:
    void refit();

    Label* label_;
    Size area_;
    bool shrinks_ = false;
};

/// Text that the game gives its house style.
class Text : public TextWidget {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : TextWidget(std::move(text), std::move(style)) {}

    /// A copy without children or listener, which lives to the end of the frame unless it is held.
    Text* clone() const;
};

/// Lettering that keeps the look its scene file gives it: button labels and figures.
class BitmapText : public TextWidget {
public:
    explicit BitmapText(std::string text = {}, TextStyle style = {}) : TextWidget(std::move(text), std::move(style)) {}
};

}  // namespace engine
