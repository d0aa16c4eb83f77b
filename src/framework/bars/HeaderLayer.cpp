/*
 * Shows the player's name, money and favourite cat in a strip at the top of the window, with
 * buttons that open the coin shop and the user information. HeaderLayer connects the buttons to
 * the popups, while HeaderManager lets other code reach the header without holding a pointer to
 * it.
 */
#include "framework/bars/HeaderLayer.h"

#include "framework/Prelude.h"
#include "framework/base/ScreenTable.h"
#include "framework/base/Voices.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {
namespace {

constexpr std::pair<const char*, const char*> kDecorations[] = {
    {"NameFrameNode", "Scene/Common/Header/NameFrameNode.csb"},
    {"CoinNode", "Scene/Common/Header/CobanNode.csb"},
    {"JarashiNode", "Scene/Common/Header/JarashiNode.csb"},
};

// Searches the running scene when no root is given. The result is null in a scene without a
// header, and the HeaderManager calls then do nothing.
HeaderLayer* findHeader(Node* root = nullptr) {
    return probe<HeaderLayer>(UtilScene::orRunningScene(root), HeaderLayer::kName);
}

}  // namespace

void HeaderView::initView() {
    Node* strip = loadIntoOwner("Scene/Common/Header/HeaderLayer.csb");
    if (!strip) return;
    // Puts the strip against the top edge: one 90 high in a window of 1136 sits at y 1046.
    strip->setPosition({0, winSize().height - strip->getContentSize().height});
    owner()->setContentSize(strip->getContentSize());
    initBtn();
    for (const auto& [name, file] : kDecorations) UtilScene::playAnimationFrame(widget(name), file, 0, true);
}

void HeaderView::initBtn() {
    // During the tutorial the buttons get no callbacks, so the player cannot wander off into a
    // popup.
    if (UserData::getInstance()->isTutorial()) return;
    bind("btnBuyMoney", &buyCoinsCallback);
    bind("btnUserInfo", &userInfoCallback);
}

void HeaderView::updateDispData() {
    const UserData* user = UserData::getInstance();
    setText("username", user->getUserName());
    setText("money", user->getDispTollCoin());
    setText("coin", user->getDispFreeCoin());
    setImage("imgFavorite", ThumbManager::getCatThumbPath(user->getFavoriteCharId(), ThumbnailCat::Header));
}

void HeaderView::setButtonsEnabled(bool enabled) {
    setEnabled("btnBuyMoney", enabled);
    setEnabled("btnUserInfo", enabled);
}

void HeaderView::showPopupShop() { addToScene(ScreenTable::getInstance()->createCoinShop(), ZOrder::kMenuPopup); }

void HeaderView::showPopupUserInfo() { addToScene(ScreenTable::getInstance()->createUserInfo(), ZOrder::kMenuPopup); }

void HeaderLayer::createModule() {
    initModule();
    // The name is what findHeader searches for.
    setName(kName);
    getView()->userInfoCallback = &HeaderView::showPopupUserInfo;
    getView()->buyCoinsCallback = [] {
        // The voice belongs to the button, so calling showPopupShop directly opens the shop
        // without it.
        playShopVoice();
        HeaderView::showPopupShop();
    };
}

void HeaderManager::updateHeader(Node* root) {
    if (HeaderLayer* header = findHeader(root)) header->updateDisp();
}

void HeaderManager::lock() {
    if (HeaderLayer* header = findHeader()) header->getView()->lockAll();
}

void HeaderManager::unlock() {
    if (HeaderLayer* header = findHeader()) header->getView()->unlockAll();
}

void HeaderManager::setVisible(bool visible) {
    if (HeaderLayer* header = findHeader()) header->setVisible(visible);
}

void playShopVoice() { playVoice({"/990050", "/10050"}, {{2, "/20050"}, {6, "/60050"}}); }

}  // namespace Scenes
