/*
 * Shows a web page in a large popup frame. `setup` fills the model and wires the view's
 * `closeCallback` to the layer before `loadWebNode` builds the popup and its page. The close
 * button removes the page, then the layer closes the popup, and the layer itself leaves last.
 */
#include "framework/popup/PopupWebLayer.h"

namespace Scenes {

void PopupWebView::loadWebNode() {
    PopupNode* popup = createWebFrame(load("Scene/Common/Popup/PopupWebLayer.csb"), getModel()->title);
    // `getPopup` finds the popup by this name.
    popup->setName(PopupWebLayer::getClassName());
    owner()->addChild(popup);

    // The page has its own size, a share of the window, and is centred on "nodeWeb".
    const std::string& url = getModel()->urlString;
    auto* page = Common::WebView::WebNode::createNode();
    page->loadURL(url);
    page->setAnchorPoint(kAnchorCenter);
    page->setName(url);
    if (Node* place = widget("nodeWeb")) place->addChild(page);
    // The message goes when the popup has opened, whether or not the page has loaded.
    popup->openedCallback = whileAlive([this] { setVisible("lblMessage", false); });
    popup->btnCloseCallback = whileAlive([this, popup, page] {
        // The back key gets here while the popup still opens, too.
        if (!popup->canClose()) return;
        // Must follow the check above: a refused close would otherwise leave an open popup without
        // its page.
        page->removeFromParent();
        closeCallback();
    });
    owner()->setContentSize(popup->getContentSize());
}

void PopupWebLayer::setup(const std::string& url, const std::string& title) {
    getModel()->urlString = url;
    getModel()->title = title;
    getView()->closeCallback = [this] { closePopup(); };
    getView()->loadWebNode();
}

void PopupWebLayer::closePopup() {
    PopupNode* popup = getPopup();
    if (!popup) return;
    popup->closeThen([this] {
        // Runs before the layer leaves its parent, which may destroy the layer and this callback
        // with it.
        closeCallback();
        removeFromParent();
    });
}

PopupNode* createWebFrame(Node* content, const std::string& title) {
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(content, PopupType::Large, true, title);
    popup->setCatVisible(false);
    popup->setStarVisible(false);
    return popup;
}

}  // namespace Scenes
