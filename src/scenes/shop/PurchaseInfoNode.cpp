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
    if (content) owner()->setContentSize(content->getContentSize());
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithOneBtn(content, PopupType::Middle, false, "購入情報", "OK");
    owner()->addChild(popup);
    setText("lblTollCoin", PurchaseInfoModel::getDispBuyTollCoin());
    setText("lblFreeCoin", PurchaseInfoModel::getDispFreeTollCoin());
}

void PurchaseInfoNode::createModule() {
    PurchaseInfoApi* api = PurchaseInfoApi::getInstance();
    api->whenCompleted(this, [this] { initModule(); });
    api->sendApi();
}

}  // namespace Scenes
