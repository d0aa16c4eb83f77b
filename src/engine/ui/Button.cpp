/*
 * Keeps a path for each of three states and shows the fitting one in a single picture. The setters
 * store their value and lead to `onStateChanged`, which alone decides on picture, visibility and
 * tint.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setTouchEnabled(true);
    if (!normal.empty()) loadTextures(normal, pressed, disabled);
}

bool Button::loadTexture(const std::string& path) {
    // `normal_` changes only after a successful load, so a failure keeps the earlier path.
    if (!PictureWidget::loadTexture(path)) return false;
    normal_ = path;
    onStateChanged();
    return true;
}

void Button::loadTexturePressed(const std::string& path) {
    pressed_ = path;
    onStateChanged();
}

void Button::loadTextureDisabled(const std::string& path) {
    disabled_ = path;
    onStateChanged();
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // Both are stored before the normal picture loads, because that load refreshes the state and
    // should see them.
    pressed_ = pressed;
    disabled_ = disabled;
    loadTexture(normal);
}

void Button::setDisabledColor(Color color) {
    disabledColor_ = color;
    onStateChanged();
}

Text* Button::getTitleLabel() {
    if (!title_) {
        title_ = create<Text>();
        title_->setTextHorizontalAlignment(HAlign::Center);
        title_->setPosition(getContentSize().center());
        addProtectedChild(title_);
    }
    return title_;
}

void Button::onStateChanged() {
    // Disabled wins over pressed. A disabled button with only "a.png" as its normal picture falls
    // back to "a.png", tinted with `disabledColor_`.
    const std::string& wanted = !isEnabled() ? disabled_ : isHighlighted() ? pressed_ : normal_;
    const std::string& shown = wanted.empty() ? normal_ : wanted;
    // Comparing paths avoids loading the same picture again at each change of state.
    if (!shown.empty() && shown != picture().getPath()) picture().load(shown);
    picture().setVisible(!shown.empty());
    picture().setColor(isEnabled() ? kWhite : disabledColor_);
}

void Button::onResized() {
    PictureWidget::onResized();
    if (title_) title_->setPosition(getContentSize().center());
}

}  // namespace engine
