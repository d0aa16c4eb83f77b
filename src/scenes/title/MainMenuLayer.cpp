/*
 * Binds the menu's buttons to callbacks and decides what each entry opens. The view loads the
 * layout and offers static functions that put a popup or a web page over the scene; the layer
 * connects them to the callbacks after initModule. Page paths are put together on the press, not
 * when the menu is built.
 */
#include "scenes/title/MainMenuLayer.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupWebLayer.h"
#include "net/PlatformUtils.h"
#include "scenes/shop/PurchaseInfoNode.h"
#include "scenes/title/InfomationLayer.h"
#include "scenes/title/OptionNode.h"

namespace Scenes {
namespace {

Callback<> opensPageOfConstant(const char* key) {
    // Captures the bare pointer, so key must outlive the callback, as the literals in createModule
    // do.
    return [key] { MainMenuView::showWebView(DataBase::MConstantDao::getInstance()->getStringValue(key)); };
}

Callback<> opensPageOfUser(const char* folder) {
    // Nothing is put between the two parts, so folder must end with a slash: /contact/inquiry/
    // with user id 42 gives /contact/inquiry/42.
    return [folder] { MainMenuView::showWebView(folder + UserData::getInstance()->getUserId()); };
}

}  // namespace

void MainMenuView::initView() {
    if (const Node* menu = loadIntoOwner("Scene/Menu/MenuLayer.csb")) owner()->setContentSize(menu->getContentSize());
    initBtn();
}

void MainMenuView::initBtn() {
    bind("btnInfo", &infoCallback);
    bind("btnOption", &optionCallback);
    bind("btnSupport", &supportCallback);
    bind("btnHelp", &helpCallback);
    bind("btnPurchase", &purchaseCallback);
    bind("btnLow", &legalCallback);
    bind("btnCampaign", &campaignCallback);
    bind("btnTitle", &titleCallback);

    // Button and filter are opposites, so one of the two is visible. The debug entry below is
    // filtered in either case.
    const bool hidesCampaign = Network::PlatformUtils::getInstance()->getIsAppServer();
    setVisible("btnCampaign", !hidesCampaign);
    setVisible("imgCampaignFilter", hidesCampaign);
    setVisible("btnDebug", false);
    setVisible("imgDebugFilter", true);
}

void MainMenuView::showInfomation() { addToScene(InfomationLayer::createLayer(), ZOrder::kMenuPopup)->setMenuMode(); }

void MainMenuView::showOption() { addToScene(OptionNode::createNode(), ZOrder::kMenuPopup); }

void MainMenuView::showPurchaseInfoPopup() { addToScene(PurchaseInfoNode::createNode(), ZOrder::kMenuPopup); }

void MainMenuView::showWebView(const std::string& path) { UtilScene::showWebPopup(siteUrl(path)); }

void MainMenuLayer::createModule() {
    initModule();
    MainMenuView* view = getView();
    view->infoCallback = &MainMenuView::showInfomation;
    view->optionCallback = &MainMenuView::showOption;
    view->purchaseCallback = &MainMenuView::showPurchaseInfoPopup;
    view->helpCallback = opensPageOfConstant("url.help");
    view->legalCallback = opensPageOfConstant("url.legal.info");
    view->supportCallback = opensPageOfUser("/contact/inquiry/");
    view->campaignCallback = opensPageOfUser("/serialcode/top/");
    view->titleCallback = [this] {
        // Called while this layer still exists, before the new scene takes the place of the one it
        // lies in.
        closeCallback();
        UtilScene::getInstance()->replaceScene(SceneId::TITLE, true);
    };
}

}  // namespace Scenes
