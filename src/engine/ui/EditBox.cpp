/*
 * Edits text held as UTF-32, so `caret_` counts whole code points and stays between 0 and the
 * length of the text. `openKeyboard` takes the input focus and `dropFocus` gives it back. Text,
 * composition and keys alter the fields, and `refresh` then rebuilds the label, its scale and the
 * caret mark from them. Edits made through `insertText` and `erase` also pass through `changed`,
 * which tells the delegate; `setText` does not.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Utf8.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/Application.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

namespace {

constexpr float kPadding = 16;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceHolderOpacity = 110;
constexpr auto kBlinkKey = "blink";

}  // namespace

EditBox::EditBox(Size size, const std::string& background) : label_(create<Label>()), caretMark_(create<ColorLayer>()) {
    // Both children must exist before the size is set, because `onResized` leads to `refresh`,
    // which uses them.
    addProtectedChild(label_);
    label_->addChild(caretMark_);
    setScale9Enabled(true);
    if (!background.empty()) loadTexture(background);
    setContentSize(size);
    setTouchEnabled(true);

    // A desktop has no keyboard to put away, so a touch elsewhere does that.
    const auto finishIfOutside = [this](const Touch& touch) {
        const bool outside = editing_ && !hitTest(touch.location);
        if (outside) finish();
        // True claims the touch, so the one that ends the editing does not also press what lies
        // beneath.
        return outside;
    };
    addTouchListener({.onBegan = finishIfOutside, .swallow = true});
}

EditBox::~EditBox() {
    if (auto* dispatcher = EventDispatcher::findInstance()) dispatcher->releaseTextInput(this);
}

std::string EditBox::getText() const { return toUtf8(text_); }

void EditBox::setText(const std::string& text) {
    text_ = toUtf32(text);
    // The old index could lie beyond the end of the new text.
    caret_ = text_.size();
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeHolder_ = text;
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
    refresh();
}

void EditBox::setStyle(TextStyle style) {
    label_->setStyle(std::move(style));
    refresh();
}

void EditBox::setMultiline(bool multiline) {
    multiline_ = multiline;
    refresh();
}

void EditBox::openKeyboard() {
    // A second call while editing does nothing, so the delegate hears of one beginning per
    // session.
    if (editing_ || !isEnabled()) return;
    EventDispatcher::getInstance()->focusTextInput(this, getWorldBox());
    editing_ = true;
    caret_ = text_.size();
    refresh();
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    // `dropFocus` is true only when editing was really going on, so repeated calls send no second
    // end event.
    if (dropFocus() && delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::setEnabled(bool enabled) {
    PictureWidget::setEnabled(enabled);
    if (!enabled) closeKeyboard();
}

void EditBox::onExit() {
    // Leaving the scene ends the editing without telling the delegate, unlike `closeKeyboard`.
    dropFocus();
    PictureWidget::onExit();
}

void EditBox::onTouch(TouchEventType type, const Touch& /*touch*/) {
    if (type == TouchEventType::Ended) openKeyboard();
}

void EditBox::onResized() {
    PictureWidget::onResized();
    refresh();
}

void EditBox::insertText(std::string_view text) {
    const size_t before = text_.size();
    // Committed text takes the place of the text being composed.
    composition_.clear();
    for (const char32_t character : toUtf32(text)) {
        // The limit counts code points, and 0 means none. With a limit of 5, inserting "xyz" into
        // "abc" adds "xy" and drops "z".
        if (maxLength_ > 0 && text_.size() >= static_cast<size_t>(maxLength_)) break;
        // Control characters such as tabs are left out, and a line break is kept only in a
        // multi-line box.
        if (character >= U' ' || (character == U'\n' && multiline_)) text_.insert(caret_++, 1, character);
    }
    // Even when nothing was inserted, the label has to lose the composition cleared above.
    text_.size() == before ? refresh() : changed();
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void EditBox::pressKey(Key key) {
    // While text is being composed, the keys are the input method's.
    if (!composition_.empty()) return;
    // The cases that return refresh through the method they call; those that only move the caret
    // share the `refresh` at the end.
    switch (key) {
        case Key::Enter: return multiline_ ? insertText("\n") : finish();
        case Key::Back: return finish();
        case Key::Paste: return insertText(Host::current().getClipboardText());
        case Key::Backspace: return caret_ > 0 ? erase(caret_ - 1) : refresh();
        case Key::Delete: return caret_ < text_.size() ? erase(caret_) : refresh();
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ += caret_ < text_.size() ? 1 : 0; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
    }
    refresh();
}

bool EditBox::dropFocus() {
    // The flag falls before anything else happens, so a nested call returns at once.
    if (!std::exchange(editing_, false)) return false;
    if (auto* dispatcher = EventDispatcher::findInstance()) dispatcher->releaseTextInput(this);
    composition_.clear();
    refresh();
    return true;
}

void EditBox::finish() {
    if (!editing_) return;
    // The delegate gets the end of editing first and the return after it. This also holds for a
    // touch outside the box.
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(this);
}

// Serves both keys. With the caret at 3, Backspace passes 2 and the caret moves there; Delete
// passes 3 and the caret stays.
void EditBox::erase(size_t index) {
    text_.erase(index, 1);
    caret_ = index;
    changed();
}

void EditBox::changed() {
    refresh();
    if (delegate_) delegate_->editBoxTextChanged(this, getText());
}

void EditBox::refresh() {
    const std::u32string composed = toUtf32(composition_);
    const bool blank = text_.empty() && !editing_;
    const Size size = getContentSize();
    // The composition is inserted into a copy, so `text_` holds committed text only. With "abc",
    // the caret at 2 and "xy" being composed, the label shows "abxyc" and the caret mark stands at
    // 4.
    label_->setString(blank ? placeHolder_ : toUtf8(std::u32string(text_).insert(caret_, composed)));
    label_->setOpacity(blank ? kPlaceHolderOpacity : 255);
    // A narrow multi-line box still gets a width of 1, because 0 is what a single line passes.
    label_->setDimensions({multiline_ ? std::max(1.0f, size.width - 2 * kPadding) : 0, 0});
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition({kPadding, size.height / 2});

    // Text that outgrows the box gets smaller, so that all of it stays in sight.
    const Size needed = label_->getContentSize();
    const float room = multiline_ ? size.height : size.width - 2 * kPadding;
    const float extent = multiline_ ? needed.height : needed.width;
    // A single line in a box 232 wide has 232 - 2 * 16 = 200 of room, so text 250 wide is scaled
    // by 0.8. A box without room keeps the scale at 1.
    label_->setScale(room > 0 && extent > room ? room / extent : 1);

    const Rect caret = label_->getCaretBox(caret_ + composed.size());
    // The mark is a child of the label, so it takes the label's own coordinates and shrinks with
    // it.
    caretMark_->setPosition(caret.origin);
    caretMark_->setContentSize({kCaretWidth, caret.size.height});
    caretMark_->setColor(label_->getTextColor());
    caretMark_->setVisible(editing_);
    // Restarting the timer keeps the caret visible for a full half second after each change, and
    // ends the blinking once editing is over.
    unschedule(kBlinkKey);
    if (editing_) schedule(kBlinkKey, kBlinkSeconds, [this] { caretMark_->setVisible(!caretMark_->isVisible()); });
}

}  // namespace engine
