/*
 * Opens a text box over a screen-wide button and hands the typed text back when editing ends.
 * `attach` builds the box hidden, `open` stretches the button over the window and brings up the
 * keyboard, and `editBoxReturn` hides both again. Without "btnFilter" there is no box, and `open`
 * does nothing.
 */
#include "framework/widgets/EditField.h"

#include "framework/popup/PopupNode.h"

namespace Scenes {

EditField::~EditField() {
    // The box may outlive this object and must not call back into it.
    if (box_) box_->setDelegate(nullptr);
}

void EditField::attach(Node* root, std::string opener, Options options) {
    root_ = root;
    opener_ = std::move(opener);
    filter_ = find<Button>(root, "btnFilter");
    if (!filter_) return;

    const Size size{winSize().width, winSize().height * options.heightShare};
    box_ = create<EditBox>(size, "Img/Common/img_white.png");
    box_->setAnchorPoint({0, 0});
    box_->setPosition(filter_->getPosition() + Vec2{0, options.lift * filter_->getContentSize().height});
    box_->setFont(kHouseFont, std::trunc(size.height / 4));
    box_->setFontColor(Colors::kInk);
    box_->setMaxLength(options.maxLength);
    box_->setDelegate(this);
    filter_->addChild(box_, 0, "editBox");
    setOpen(false);
}

void EditField::open(const std::string& text) {
    if (!box_) return;
    coverWindow();
    setOpen(true);
    box_->setText(text);
    box_->openKeyboard();
}

void EditField::editBoxReturn(EditBox* box) {
    logDebug(fmt::format("editBox {} was returned !", fmt::ptr(box)));
    // Closed before the callback runs, so that a callback may open the field again.
    setOpen(false);
    returnCallback(box->getText());
}

void EditField::coverWindow() {
    // Left in a popup's content, the field would lie under that popup's title and buttons.
    Node* popup = filter_->getParent();
    while (popup && !dynamic_cast<PopupNode*>(popup)) popup = popup->getParent();
    if (popup && popup != filter_->getParent()) popup->addChild(filter_, ZOrder::kPopup);

    filter_->setAnchorPoint({0, 0});
    filter_->setContentSize(winSize());
    // Must follow any change of parent, as the window's corner is converted into the current
    // parent's space. Under an unscaled parent at (100, 50) it is (-100, -50).
    filter_->setPosition(filter_->getParent()->convertToNodeSpace({0, 0}));
}

void EditField::setOpen(bool open) {
    filter_->setVisible(open);
    filter_->setEnabled(open);
    box_->setEnabled(open);
    UtilScene::setEnebleButton(root_, opener_, !open, true);
}

}  // namespace Scenes
