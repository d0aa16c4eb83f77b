#pragma once

#include "engine/graphics/Label.h"
#include "engine/ui/ImageView.h"

namespace engine {

class EditBox;

/// What an edit box reports to. It must outlive the box, or unset itself.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The player has finished: by Enter in a box of one line, by the back key, or by a touch elsewhere.
    virtual void editBoxReturn(EditBox* box) = 0;
};

/// A field of text that is typed into, through the input method too.
class EditBox : public PictureWidget, private TextInput {
public:
    /// The background is nine-sliced.
    explicit EditBox(Size size = {}, const std::string& background = {});
    ~EditBox() override;

    std::string getText() const;
    /// Raises no event.
    void setText(const std::string& text);
    void setPlaceHolder(const std::string& text);
    void setFont(const std::string& name, float size);
    void setFontColor(Color color) { label_->setTextColor(color); }
    const TextStyle& getStyle() const { return label_->getStyle(); }
    void setStyle(TextStyle style);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setMultiline(bool multiline);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    /// As a tap on it does.
    void openKeyboard();
    /// Ends the editing without `editBoxReturn`.
    void closeKeyboard();

    void setEnabled(bool enabled) override;
    void onExit() override;

protected:
    void onTouch(TouchEventType type, const Touch& touch) override;
    void onResized() override;

private:
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    void onFocusLost() override { finish(); }

    bool dropFocus();
    void finish();
    void erase(size_t index);
    void changed();
    void refresh();

    Label* label_;
    Node* caretMark_;
    std::u32string text_;
    size_t caret_ = 0;
    std::string composition_;
    std::string placeHolder_;
    int maxLength_ = 0;
    bool multiline_ = false;
    bool editing_ = false;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine
