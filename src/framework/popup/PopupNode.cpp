/*
 * Builds the shared popup frame around any content and runs it from opening to removal. The public
 * add methods end in `fill`, which loads the frame, labels the buttons and inserts the content,
 * and that last step starts the opening animation. Button taps go from the view's callbacks to the
 * node's, and a button without a callback closes the popup. Flags in the view keep the opening and
 * closing animations from starting twice, and the node removes itself a second after closing. The
 * helpers at the end build ready-made questions and notices.
 */
#include "framework/popup/PopupNode.h"

#include "framework/bars/MenuBarLayer.h"

namespace Scenes {
namespace {

constexpr const char* kLargeFile = "Scene/Common/Popup/PopupLargeNode.csb";
constexpr const char* kMiddleFile = "Scene/Common/Popup/PopupMiddleNode.csb";
constexpr const char* kCatFile = "Scene/Common/Popup/CatNode.csb";
constexpr const char* kTextFile = "Scene/Common/PopupSimpleText.csb";
constexpr float kRemovalDelay = 1.0f;

// Looked up once when the frame loads. `part` knows no other names, so `showPart` and `enablePart`
// do nothing for a name that is not listed.
constexpr std::array<std::string_view, 16> kParts{
    "nodeBase",  "nodePopup", "btnBk",    "btnClose",  "btnLeft",      "btnCenter", "btnRight", "lblLeft",
    "lblCenter", "lblRight",  "txtTitle", "nodeTitle", "nodeContents", "imgBk",     "starNode", "catNode"};

// Ties a button to the label that carries its text, so that both are found from one position.
struct ButtonPlace {
    const char* button;
    const char* label;
};

// In the order of ButtonPosition.
constexpr std::array<ButtonPlace, 3> kPlaces{
    {{"btnLeft", "lblLeft"}, {"btnCenter", "lblCenter"}, {"btnRight", "lblRight"}}};

void write(Node* node, const std::string& text) {
    // The cast gives null for a missing node as well as for one that holds no text, so callers
    // need not check.
    if (auto* label = dynamic_cast<TextWidget*>(node)) label->setString(text);
}

}  // namespace

void PopupView::loadCsb(PopupType type) {
    // The file name doubles as the mark that the frame is loaded. A second call keeps the first
    // frame, even if it asks for another size.
    if (!csbName_.empty()) return;
    csbName_ = type == PopupType::Large ? kLargeFile : kMiddleFile;
    owner()->addChild(createSceneFilter());
    loadIntoOwner(csbName_);
    for (const std::string_view name : kParts) parts_[name] = probe(root(), name);
    if (Node* base = part("nodeBase")) base->setPosition(winSize().center());
    initBtn();
}

Node* PopupView::part(std::string_view name) const {
    const auto found = parts_.find(name);
    // Null means either an unlisted name or a part that this frame's file does not have.
    return found == parts_.end() ? nullptr : found->second.get();
}

void PopupView::initBtn() {
    // Stretches the blocker over the whole window, so that it covers the frame during the
    // animations.
    UtilScene::setContensSize(root(), "btnBk", winSize());
    bind("btnClose", &btnCloseCallback, {.sound = Sound::SE_CANCEL});
    bind("btnLeft", &btnLeftCallback, {.sound = Sound::SE_CANCEL});
    bind("btnRight", &btnRightCallback, {.sound = Sound::SE_TOUCH});
    bind("btnCenter", &btnCenterCallback, {.sound = Sound::SE_TOUCH});
}

void PopupView::setButtons(const std::string& left, const std::string& center, const std::string& right) {
    const std::array texts{&left, &center, &right};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        // An empty text hides its button. `fill` passes empty texts for the positions that it
        // leaves out, so the texts must stand in the order of `kPlaces`.
        if (Node* button = part(kPlaces[i].button)) button->setVisible(!texts[i]->empty());
        write(part(kPlaces[i].label), *texts[i]);
    }
}

void PopupView::addContentBase(Node* content, bool showClose, const std::string& title) {
    if (!part("nodeContents")) return;
    // Shifts the content by half its size to centre it on the container: one of 400 by 300 goes to
    // (-200, -150).
    if (content) content->setPosition(-content->getContentSize().center());
    part("nodeContents")->addChild(content);
    write(part("txtTitle"), title);
    if (auto* text = dynamic_cast<TextWidget*>(part("txtTitle")); text && !title.empty()) text->setTextColor(kWhite);
    if (title.empty()) part("nodeTitle")->setVisible(false);
    if (!showClose) part("btnClose")->setVisible(false);
    showPopup();
    // Adding content also closes the menu bar.
    MenuBarManager::close();
}

Node* PopupView::createTextNode(const std::string& file, const std::string& message) const {
    Node* content = UtilScene::loadCSB(file.empty() ? kTextFile : file);
    auto* text = find<Text>(content, "txtContents");
    // A custom file without "txtContents" is used as it is, and the message is not shown.
    if (!text) return content;
    text->setString(message);
    if (const Node* title = part("nodeTitle"); title && !title->isVisible()) {
        text->setPositionY(text->getPositionY() + title->getContentSize().height);
    }
    return content;
}

void PopupView::showPopup() {
    // A call during the opening or after it does nothing, so adding more content does not replay
    // the animation.
    if (opened_ || animating_) return;
    animating_ = true;
    setContentsAvailable(false);
    playThen(part("nodePopup"), csbName_, "open", [this] {
        setContentsAvailable(true);
        // Runs before the flags below change, so the callback still finds the popup marked as
        // opening.
        openedCallback();
        animating_ = false;
        opened_ = true;
        // The cat's loop starts only here, and only if it is visible. Hiding it beforehand keeps
        // it from starting.
        if (Node* cat = part("catNode"); cat && cat->isVisible()) UtilScene::playAnimationFrame(cat, kCatFile, 0, true);
    });
}

bool PopupView::closePopup() {
    // False tells the caller that nothing was started and that no closed callback will come from
    // this call.
    if (!canClose()) return false;
    animating_ = true;
    // Neither flag is cleared after the animation, so from here on the back key and `showPopup`
    // have no effect.
    closing_ = true;
    setContentsAvailable(false);
    if (Node* cat = part("catNode")) cat->stopAllActions();
    playThen(part("nodePopup"), csbName_, "close", [this] { closedCallback(); });
    return true;
}

void PopupView::closePopupByBackKey() {
    const auto* close = dynamic_cast<Button*>(part("btnClose"));
    if (!close || closing_ || !owner()->isVisible()) return;
    // The back key acts as a tap on the close button where that can be tapped. Where it is hidden
    // or disabled, as in a notice, the popup closes without running the button's callback.
    if (close->isEnabled() && close->isVisible()) {
        btnCloseCallback();
    } else {
        closePopup();
    }
}

// While the frame moves, the window-sized blocker lies over it.
void PopupView::setContentsAvailable(bool available) {
    if (Node* frame = part("nodePopup")) frame->setLocalZOrder(available ? 1 : 0);
    if (Node* blocker = part("btnBk")) blocker->setLocalZOrder(available ? 0 : 1);
}

void PopupView::setCatVisible(bool visible) {
    Node* cat = part("catNode");
    if (!cat) return;
    cat->setVisible(visible);
    // Stops the cat in both cases. One made visible after the opening stands still, as only the
    // end of that animation starts its loop.
    cat->stopAllActions();
}

PopupNode* PopupNode::createNotice(Str title, Str message, Str button) {
    PopupNode* popup = createNode();
    // Uses the centre button and no close button. Its callback is unset, so a tap just closes the
    // popup.
    popup->addTextContentWithOneBtn("", PopupType::Middle, false, title, message, button);
    return popup;
}

PopupNode* PopupNode::createQuestion(Str title, Str message, Str yes, Str no) {
    PopupNode* popup = createNode();
    // The yes text goes to the right button and the no text to the left one.
    popup->addTextContentWithTwoBtn("", PopupType::Middle, false, title, message, yes, no);
    return popup;
}

void PopupNode::createModule() {
    const auto orClose = [this](const Callback<>& callback) {
        // Holds a reference to the node's member and looks at it on each tap, so callers can set a
        // callback after the popup is made. A copy would keep the empty one from creation.
        return [this, &callback] { callback ? callback() : closePopup(); };
    };
    PopupView* view = getView();
    view->btnCloseCallback = orClose(btnCloseCallback);
    view->btnCenterCallback = orClose(btnCenterCallback);
    view->btnRightCallback = orClose(btnRightCallback);
    view->btnLeftCallback = orClose(btnLeftCallback);
    view->openedCallback = [this] { openedCallback(); };
    view->closedCallback = [this] {
        // The popup is hidden at once but leaves the tree only after the delay, so the closed
        // callback still runs on a live node.
        scheduleOnce("closePopup", kRemovalDelay, [this] { removeFromParent(); });
        setVisible(false);
        closedCallback();
    };
}

void PopupNode::fill(Node* content, PopupType type, bool showClose, Str title, Str left, Str center, Str right) {
    // The frame has to come first, since the buttons and the content are placed in its parts. The
    // content comes last because adding it starts the opening.
    getView()->loadCsb(type);
    getView()->setButtons(left, center, right);
    getView()->addContentBase(content, showClose, title);
}

void PopupNode::addContent(Node* content, PopupType type, bool showClose, Str title) {
    fill(content, type, showClose, title, "", "", "");
}

void PopupNode::addContentWithOneBtn(Node* content, PopupType type, bool showClose, Str title, Str button) {
    fill(content, type, showClose, title, "", button, "");
}

void PopupNode::addContentWithTwoBtn(Node* content, PopupType type, bool showClose, Str title, Str right, Str left) {
    // The texts arrive right before left, but `fill` takes them as left, centre, right.
    fill(content, type, showClose, title, left, "", right);
}

void PopupNode::addTextContent(Str file, PopupType type, bool showClose, Str title, Str message) {
    addContent(getView()->createTextNode(file, message), type, showClose, title);
}

void PopupNode::addTextContentWithOneBtn(Str file, PopupType type, bool showClose, Str title, Str message, Str button) {
    addContentWithOneBtn(getView()->createTextNode(file, message), type, showClose, title, button);
}

void PopupNode::addTextContentWithTwoBtn(Str file, PopupType type, bool showClose, Str title, Str message, Str right,
                                         Str left) {
    addContentWithTwoBtn(getView()->createTextNode(file, message), type, showClose, title, right, left);
}

void PopupNode::setTitle(Str title) { write(getView()->part("txtTitle"), title); }

void PopupNode::setMessage(Str message) { UtilScene::setText(getContents(), "txtContents", message); }

void PopupNode::setMessageColor(Color color) { UtilScene::setTextColor(getContents(), "txtContents", color); }

void PopupNode::setButtonTitle(ButtonPosition position, Str text) {
    // Changes the label alone: a button hidden for its empty text stays hidden until `showPart`
    // shows it. `at` throws for a position beyond the three.
    write(getView()->part(kPlaces.at(static_cast<std::size_t>(position)).label), text);
}

void PopupNode::closeThen(Callback<> closed) {
    // Replaces an earlier closed callback, and has to be set before closing starts. If the popup
    // cannot close now, the new callback waits for the close that succeeds.
    closedCallback = std::move(closed);
    closePopup();
}

void PopupNode::showPart(std::string_view name, bool visible) {
    if (Node* node = getView()->part(name)) node->setVisible(visible);
}

void PopupNode::enablePart(std::string_view name, bool enabled) {
    if (auto* button = dynamic_cast<Button*>(getView()->part(name))) button->setEnabled(enabled);
}

PopupNode* confirm(const std::string& message, Callback<> onYes, const std::string& title) {
    PopupNode* popup = PopupNode::createQuestion(title, message);
    // Setting this callback replaces the default of closing, so it closes the popup itself.
    // `onYes` runs as the closing starts, not when it ends. The left button keeps the default, so
    // a no closes the popup without a call.
    popup->btnRightCallback = [popup, onYes = std::move(onYes)] {
        popup->closePopup();
        onYes();
    };
    return addToScene(popup);
}

PopupNode* notice(const std::string& message, Callback<> onClosed, const std::string& title) {
    PopupNode* popup = PopupNode::createNotice(title, message);
    // Runs once the closing animation has ended, whether the button or the back key closed the
    // popup.
    popup->closedCallback = std::move(onClosed);
    return addToScene(popup);
}

}  // namespace Scenes
