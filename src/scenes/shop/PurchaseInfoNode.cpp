/*
 * Shows the totals of bought and free coins from `PurchaseInfoApi` in a popup. `createModule`
 * sends the request and leaves the building of the module to its completion handler, so `initView`
 * reads the totals after the answer and tests each one separately before replacing its label.
 */
#include "scenes/shop/PurchaseInfoNode.h"

#include "framework/Prelude.h"
#include "net/PurchaseInfoApi.h"

namespace Scenes {

using Network::PurchaseInfoApi;

std::string PurchaseInfoModel::getDispBuyTollCoin() {
    return tollCoinText(PurchaseInfoApi::getInstance()->getResponseBuyCoin());
}

std::string PurchaseInfoModel::getDispFreeTollCoin() {
    return tollCoinText(PurchaseInfoApi::getInstance()->getResponseFreeCoin());
}

void PurchaseInfoView::initView() {
    Node* content = load("Scene/Common/Popup/PopupPurchaseInfoNode_android.csb");
    // Without content there is no size to take over, and the owner keeps its own.
    if (content) owner()->setContentSize(content->getContentSize());
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithOneBtn(content, PopupType::Middle, false, "購入情報", "OK");
    owner()->addChild(popup);
    // A figure that no answer has given yet is not shown as -1: its label keeps the scene file's text.
    const PurchaseInfoApi* totals = PurchaseInfoApi::getInstance();
    if (totals->getResponseBuyCoin() >= 0) setText("lblTollCoin", PurchaseInfoModel::getDispBuyTollCoin());
    if (totals->getResponseFreeCoin() >= 0) setText("lblFreeCoin", PurchaseInfoModel::getDispFreeTollCoin());
}

void PurchaseInfoNode::createModule() {
    PurchaseInfoApi* api = PurchaseInfoApi::getInstance();
    api->whenCompleted(this, [this] { initModule(); });
    api->sendApi();
}

}  // namespace Scenes
