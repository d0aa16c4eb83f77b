#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

enum class PopupType { Middle = 0, Large = 1 };
enum class ButtonPosition { Left, Center, Right };

struct PopupModel : Model {};

/// The frame of a popup, its three button places and its two animations.
class PopupView : public View<PopupModel> {
public:
    /// Builds the frame; a second call does nothing.
    void loadCsb(PopupType type);
    /// An empty text hides its button.
    void setButtons(const std::string& left, const std::string& center, const std::string& right);
    void addContentBase(Node* content, bool showClose, const std::string& title);
    Node* createTextNode(const std::string& file, const std::string& message) const;

    void showPopup();
    /// Answers whether the popup has begun to close.
    bool closePopup();
    /// A popup that has begun to close, or is hidden, leaves the back key alone.
    void closePopupByBackKey();
    bool isClosing() const { return closing_; }
    bool canClose() const { return !animating_ && owner()->getParent() && enableClose_; }

    void setContentsAvailable(bool available);
    void setCatVisible(bool visible);
    bool getIsEnableClose() const { return enableClose_; }
    void setIsEnableClose(bool enable) { enableClose_ = enable; }

    /// A part of the frame itself, never a widget of the same name in the content.
    Node* part(std::string_view name) const;

    Callback<> btnCloseCallback, btnCenterCallback, btnRightCallback, btnLeftCallback;
    Callback<> openedCallback, closedCallback;

private:
    void initBtn();

    std::string csbName_;
    std::map<std::string_view, WeakRef<Node>> parts_;
    bool opened_ = false;
    bool animating_ = false;
    bool closing_ = false;
    bool enableClose_ = true;
};

/// The modal frame of nearly every dialog. It starts to open when it is given its content.
class PopupNode : public NodeTriad<PopupNode, PopupModel, PopupView> {
public:
    using Str = const std::string&;

    /// A middle popup with a text and "OK".
    static PopupNode* createNotice(Str title, Str message, Str button = "OK");
    /// A middle popup with a text, `yes` on the right and `no` on the left.
    static PopupNode* createQuestion(Str title, Str message, Str yes = "はい", Str no = "いいえ");

    void createModule();

    /// The content is centred by its size. An empty title hides the title area.
    void addContent(Node* content, PopupType type, bool showClose, Str title);
    void addContentWithOneBtn(Node* content, PopupType type, bool showClose, Str title, Str button);
    void addContentWithTwoBtn(Node* content, PopupType type, bool showClose, Str title, Str right, Str left);
    /// `file` holds a text "txtContents"; empty means the plain one.
    void addTextContent(Str file, PopupType type, bool showClose, Str title, Str message);
    void addTextContentWithOneBtn(Str file, PopupType type, bool showClose, Str title, Str message, Str button);
    void addTextContentWithTwoBtn(Str file, PopupType type, bool showClose, Str title, Str message, Str right,
                                  Str left);

    void setTitle(Str title);
    void setMessage(Str message);
    void setMessageColor(Color color);
    void setButtonTitle(ButtonPosition position, Str text);
    void setCloseButtonVisible(bool visible) { showPart("btnClose", visible); }
    void setCenterButtonVisible(bool visible) { showPart("btnCenter", visible); }
    void setLeftButtonEnable(bool enabled) { enablePart("btnLeft", enabled); }
    void setCloseButtonEnable(bool enabled) { enablePart("btnClose", enabled); }
    void setCatVisible(bool visible) { getView()->setCatVisible(visible); }
    void setStarVisible(bool visible) { showPart("starNode", visible); }
    void setBKVisible(bool visible) { showPart("imgBk", visible); }
    void setContentsAvailable(bool available) { getView()->setContentsAvailable(available); }
    void setIsEnableClose(bool enable) { getView()->setIsEnableClose(enable); }
    Node* getContents() const { return getView()->part("nodeContents"); }

    /// Refused while the popup opens or closes, has no parent, or may not close.
    void closePopup() override { getView()->closePopup(); }
    bool canClose() const { return getView()->canClose(); }
    /// Sets `closedCallback` and closes.
    void closeThen(Callback<> closed);
    void closePopupByBackKey() { getView()->closePopupByBackKey(); }
    /// Whether it has begun to close, or is hidden: it still counts as the popup on top, but ignores the back key.
    bool isLeaving() const { return getView()->isClosing() || !isVisible(); }

    /// A button whose callback is empty closes the popup.
    Callback<> btnCloseCallback, btnCenterCallback, btnRightCallback, btnLeftCallback;
    Callback<> openedCallback;
    /// Runs once the popup is hidden. It leaves its parent a second later.
    Callback<> closedCallback;

private:
    void fill(Node* content, PopupType type, bool showClose, Str title, Str left, Str center, Str right);
    void showPart(std::string_view name, bool visible);
    void enablePart(std::string_view name, bool enabled);
};

/// Asks "はい" or "いいえ" on the running scene. "はい" starts to close the popup and calls `onYes` at once.
PopupNode* confirm(const std::string& message, Callback<> onYes, const std::string& title = {});

/// Says something with "OK" on the running scene, and calls `onClosed` once it has closed.
PopupNode* notice(const std::string& message, Callback<> onClosed = {}, const std::string& title = {});

}  // namespace Scenes
