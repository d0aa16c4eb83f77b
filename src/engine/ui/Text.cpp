/*
 * Wraps a label in a widget whose size follows the text. Setters that can alter the measurements
 * pass the change to the label and then call `refit`, which places and scales the label and
 * resizes the widget. `area_` holds the size that was asked for, which can differ from both the
 * label's dimensions and the widget's size.
 */
#include "engine/ui/Text.h"

namespace engine {

TextWidget::TextWidget(std::string text, TextStyle style) : label_(create<Label>(std::move(text))) {
    addProtectedChild(label_, -1);
    setStyle(std::move(style));
}

void TextWidget::setString(std::string text) {
    label_->setString(std::move(text));
    refit();
}

void TextWidget::setStyle(TextStyle style) {
    if (!shrinks_) area_ = style.area;
    label_->setStyle(std::move(style));
    refit();
}

void TextWidget::setFontName(std::string path) {
    label_->setFontName(std::move(path));
    refit();
}

void TextWidget::setFontSize(float size) {
    label_->setFontSize(size);
    refit();
}

void TextWidget::setLineHeight(float height) {
    label_->setLineHeight(height);
    refit();
}

void TextWidget::setTextAlignment(HAlign horizontal, VAlign vertical) {
    label_->setAlignment(horizontal, vertical);
    refit();
}

void TextWidget::setTextAreaSize(Size area) {
    area_ = area;
    // Without a width the label does not wrap, so `refit` can measure the full line and scale it
    // down.
    label_->setDimensions(shrinks_ ? Size(0, area.height) : area);
    refit();
}

void TextWidget::setShrinkToFit(bool shrinks) {
    shrinks_ = shrinks;
    // Setting the same area again switches the label between the real width and 0.
    setTextAreaSize(area_);
}

void TextWidget::refit() {
    const Size natural = label_->getContentSize();
    const Size size{area_.width > 0 ? area_.width : natural.width, natural.height};
    const HAlign align = getStyle().horizontal;
    // Shrinking about the middle of the first line's characters keeps them level with their neighbours.
    const float level = getLineHeight() > 0 ? 1 - getFontSize() / getLineHeight() / 2 : 0.5f;
    const Vec2 pivot{align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5f : 1, area_.height > 0 ? 0.5f : level};
    label_->setAnchorPoint(pivot);
    label_->setPosition(size.at(pivot));
    label_->setScale(natural.width > size.width ? size.width / natural.width : 1);
    // The base version is named because the override would take the fitted size for a new area and
    // call `refit` again.
    if (size != getContentSize()) Widget::setContentSize(size);
}

Text* Text::clone() const {
    auto* copy = create<Text>(getString(), getStyle());
    copy->setShrinkToFit(shrinksToFit());
    // This must come last of the three: a shrinking label is given a width of 0, and only the
    // widget knows the real one.
    copy->setTextAreaSize(getTextAreaSize());
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setPosition(getPosition());
    copy->setColor(getColor());
    copy->setTouchEnabled(isTouchEnabled());
    return copy;
}

}  // namespace engine
