/*
 * Joins the shop's model and view: taps come out of the view as callbacks, pass through the model
 * when they change the tab or buy something, and end in a redraw of the view. All purchases finish
 * in showPurchase(), which reads the outcome from the shared ShopApi.
 */
#include "scenes/shop/PopupShopNode.h"

#include "framework/Prelude.h"
#include "platform/ShopManager.h"
#include "platform/TapjoyInterface.h"

namespace Scenes {

PopupShopNode* PopupShopNode::createWith(DispType offered) {
    PopupShopNode* shop = createNode();
    shop->showItems(offered);
    return shop;
}

void PopupShopNode::createModule() {
    PopupShopModel* model = getModel();
    PopupShopView* view = getView();
    const Callback<> bought = [this] { showPurchase(); };

    view->homeCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::HOME, true); };
    view->offerwallCallback = [] { TapjoyInterface::getInstance()->showOfferwallAction(); };
    view->tabCallback = [model, view](DispType tab) {
        model->setDispType(tab);
        view->updateView();
    };
    view->confirmFoodCallback = [view] { view->showPoupConfirmFood(); };
    view->confirmJarashiCallback = [view] { view->showPoupConfirmJarashi(); };
    // Both ways can end at the same question, since the OK of the age warning opens it too.
    view->confirmKobanCallback = [view] {
        PopupShopModel::isCanBuy() ? view->showPoupConfirmKoban() : view->showShopWarnigAge();
    };
    view->commitFoodCallback = [model, bought] { model->sendApiFood(bought); };
    view->commitJarashiCallback = [model, bought] { model->sendApiJarashi(bought); };
    view->commitKobanCallback = [model, bought] { model->sendApiKoban(bought); };
    model->overCostCallback = [view] { view->showShopWarnigCost(); };

    auto* store = create<ShopManager>();
    addChild(store);
    model->setShopManager(store);
    // Comes after the callbacks and the store are set, so that whatever it starts finds them in
    // place.
    initModule();
    popupName = PopupShopView::kPopupName;
}

void PopupShopNode::showItems(DispType offered) {
    // All starts on the food tab. A value outside the range leaves the model's tab alone, but the
    // view then matches no tab button and hides all three.
    if (offered >= DispType::Food && offered <= DispType::All) {
        getModel()->setDispType(offered == DispType::All ? DispType::Food : offered);
    }
    // Must follow the change of tab, as the view builds its list from the model.
    getView()->showItems(offered);
}

void PopupShopNode::showPurchase() {
    // An answer of another status has bought nothing, and says so by saying nothing; the counts are shown afresh.
    if (Network::ShopApi::getInstance()->getResultCode() == Network::Success) getView()->showBuyCompletePopup();
    // Only food has a count and a held number to redraw. updatePrice() also checks the OK button
    // again: with 999 now held, one more would pass the limit and the button goes off.
    if (getModel()->getDispType() == DispType::Food) {
        getView()->updatePrice();
        getView()->updateFoodCell();
    }
    getView()->updateCoin();
}

}  // namespace Scenes
