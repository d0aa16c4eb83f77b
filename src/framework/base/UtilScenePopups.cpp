// The system's popups and the loading overlay.

#include "data/master/MConstant.h"
#include "framework/popup/LoadingAnimNode.h"
#include "framework/popup/PopupWebLayer.h"
#include "platform/StoreInterface.h"

namespace Util {

using namespace Scenes;

namespace {

constexpr const char* kOverlayName = "LoadingAnimNode";
constexpr const char* kTryLater = "通信環境の良い場所で、\nしばらく経ってからお試しください。";
constexpr float kRoomForButton = 50;

// Without a scene the popup is still created and returned, only not attached, so callers can go on
// to set it up.
PopupNode* showNotice(Node* scene, const std::string& title, const std::string& text) {
    PopupNode* popup = PopupNode::createNotice(title, text);
    if (scene) scene->addChild(popup, ZOrder::kSystem);
    return popup;
}

PopupWebLayer* createWebLayer(const std::string& url) {
    PopupWebLayer* layer = PopupWebLayer::createLayer();
    layer->setup(url, "");
    return layer;
}

}  // namespace

void UtilScene::showErrorPopup(const std::string& title, const std::string& text) {
    PopupNode* popup = showMessagePopup(title, text);
    popup->btnCenterCallback = [this, popup] {
        // At START the popup merely closes. Elsewhere `force` has the title built afresh, even
        // when it is already the present scene.
        if (nowId_ != SceneId::START) replaceScene(SceneId::TITLE, false, true);
        popup->closePopup();
    };
}

void UtilScene::showErrorPopup(Network::ResultId result) {
    if (result == Network::NoAnswer) {
        showErrorPopup(kErrorTitle,
                       "インターネットに接続できません。\n通信環境の良い場所で、\nしばらく経ってからお試しください。");
    } else if (result == Network::TakenOver) {
        showErrorPopup("認証失敗", "このゲームのデータは\n他の端末に引き継がれました。");
    } else {
        // Results with no text of their own show their number: one with the value 7 ends in
        // "エラーコード：7".
        showErrorPopup(kErrorTitle, fmt::format("{}\n\nエラーコード：{}", kTryLater, static_cast<int>(result)));
    }
}

void UtilScene::showErrorPopup(SceneId next, const std::string& title, const std::string& text) {
    PopupNode* popup = showMessagePopup(title.empty() ? kErrorTitle : title, text.empty() ? kTryLater : text);
    popup->setMessageColor(Colors::kWarning);
    popup->btnCenterCallback = [this, popup, next] {
        // `force` lets `next` be the scene that is already present; without it OK would then only
        // close the popup.
        replaceScene(next, false, true);
        popup->closePopup();
    };
}

void UtilScene::showUpdatePopup() {
    showMessagePopup("", "新しいバージョンのアプリがあります。\nストアでアップデートしてください。")
        ->btnCenterCallback = [] {
        // The address is read when OK is tapped, not when the popup opens. Unlike the error
        // popups, this handler doesn't close the popup itself.
        StoreInterface::showStore(DataBase::MConstantDao::getInstance()->getStringValue("url.store.android"));
    };
}

void UtilScene::showMaintenancePopup() {
    PopupWebLayer* layer = createWebLayer(siteUrl("/maintenance/maintenance.html"));
    PopupNode* popup = layer->getPopup();
    if (Node* contents = popup->getContents()) contents->setPositionY(contents->getPositionY() + kRoomForButton);
    popup->setCloseButtonVisible(false);
    // With the close button hidden and closing turned off, the centre button set up below is the
    // way on.
    popup->setIsEnableClose(false);
    popup->setCenterButtonVisible(true);
    popup->setButtonTitle(ButtonPosition::Center, "OK");
    popup->btnCenterCallback = [this, layer] {
        replaceScene(SceneId::TITLE, false, true);
        // The popup belongs to the web layer, so the whole layer is taken away and not just the
        // popup.
        layer->removeFromParent();
    };
    if (Node* scene = nowOrRunningScene()) scene->addChild(layer, ZOrder::kSystem);
}

PopupWebLayer* UtilScene::showWebPopup(const std::string& url) {
    return addToScene(createWebLayer(url), ZOrder::kMenuPopup);
}

PopupNode* UtilScene::showMessagePopup(const std::string& title, const std::string& text) {
    // Prefers the scene built last, which may not run yet: an error during its `sendApi` would
    // otherwise land on the scene being replaced and vanish with it.
    return showNotice(nowOrRunningScene(), title, text);
}

PopupNode* UtilScene::showEmphasisMessagePopup(const std::string& title, const std::string& text) {
    PopupNode* popup = showNotice(getRunningScene(), title, text);
    popup->setMessageColor(Colors::kWarning);
    return popup;
}

void UtilScene::dispLoading(bool show, bool animationVisible) {
    // Shows aren't counted. A second show reuses the overlay found here, and a single hide removes
    // it after however many shows.
    auto* overlay = probe<LoadingAnimNode>(getRunningScene(), kOverlayName);
    if (!show) {
        if (overlay) overlay->removeFromParent();
        return;
    }
    if (!overlay) {
        overlay = addToScene(LoadingAnimNode::createNode(), ZOrder::kSystem);
        overlay->setName(kOverlayName);
        overlay->setPosition(winSize().center());
    }
    // This can only hide: passing true leaves an animation that an earlier call hid as it is.
    if (!animationVisible) overlay->setVisibleLoadingAnime(false);
}

bool UtilScene::isLoadingAnim() { return isExistPopupNodeByName(kOverlayName); }

PopupNode* UtilScene::getTopPopupNode(Node* root) {
    root = orRunningScene(root);
    if (!root) return nullptr;
    // A popup is returned before its children are looked at, so for one nested in another the
    // outer one is the answer.
    if (auto* popup = dynamic_cast<PopupNode*>(root)) return popup;
    const auto& children = root->getChildren();
    // Goes backwards, so the last child is searched first, with its whole subtree, before the one
    // ahead of it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (PopupNode* popup = getTopPopupNode(*child)) return popup;
    }
    return nullptr;
}

bool UtilScene::isExistPopupNodeByName(Name name, Node* root) {
    return getChildByName(orRunningScene(root), name) != nullptr;
}

}  // namespace Util
