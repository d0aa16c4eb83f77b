/*
 * Connects the view's buttons to the model and the two gacha APIs. A list arrives, the player
 * picks an offer, `validatePlay` checks it and asks, and `sendPlayApi` buys the draw and lets the
 * view play the show. After the result the view asks for a reload, which starts the round again
 * and may offer the same draw at once. The choice lives in the model between these steps, so it
 * must be set before `validatePlay` runs.
 */
#include "scenes/gacha/GachaScene.h"

#include "framework/Prelude.h"
#include "framework/bars/MenuBarLayer.h"
#include "net/CatListApi.h"
#include "net/GachaPlayApi.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using Network::GachaListApi;
using Network::GachaPlayApi;

void goHome() { UtilScene::getInstance()->replaceScene(SceneId::HOME, true); }

// The cat and the kind of detail are left in `CatListApi` before the scene changes, so that they
// are in place when the next one opens.
void goDressUp() {
    auto* cats = Network::CatListApi::getInstance();
    cats->setDetailType(Network::CatListApi::DetailType::Equip);
    cats->setCharId(UserData::getInstance()->getFavoriteCharId());
    UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, true);
}

}  // namespace

void GachaScene::createModule() {
    // A visit clears up on arriving: a scene that has been left dies only after its successor has fetched the list.
    GachaListApi::destroyInstance();
    GachaPlayApi::destroyInstance();
    initModule();

    GachaView* view = getView();
    view->homeCallback = goHome;
    view->equipCallback = goDressUp;
    view->eventCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::QUEST_EVENT, true); };
    view->probabilityCallback = [view] { view->showProbabilityPopup(); };
    view->pageArrowCallback = [this](int step) { turnPage(step); };
    view->freeGachaCallback = [this] { showFreeGacha(); };
    view->playCallback = [this](int gachaIndex, int paymentIndex) {
        // A button on a page other than the one on show is ignored, for example one at the edge of
        // a half-finished swipe.
        if (gachaIndex != getModel()->showIndex) return;
        getModel()->selectedIndex = gachaIndex;
        getModel()->selectedPaymentIndex = paymentIndex;
        validatePlay();
    };
    // The offer is checked afresh after the shop: the question opens if the balance is now enough,
    // and the shortage popup comes back if it is not.
    view->shopClosedCallback = [this] { validatePlay(); };
    view->commitCallback = [this] { sendPlayApi(); };
    view->reloadCallback = [this] { sendApi(); };

    TutorialManager::enterScene(this);
    // The back key deals with an open popup first. With none open it leads home, except in the
    // tutorial, where it does nothing.
    backKeyCallback = [this] {
        closePopupOr([] {
            if (!UserData::getInstance()->isTutorial()) goHome();
        });
    };
}

void GachaScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    getView()->startSceneInEffect();
    isEntering_ = false;
}

void GachaScene::sendApi() {
    GachaListApi* api = GachaListApi::getInstance();
    api->whenCompleted(this, [this] { onListArrived(); });
    UserData::getInstance()->isTutorial() ? api->sendTutorialApi() : api->sendApi();
}

// The selection is restored first, because the view turns to `showIndex` while it draws the list
// and `validatePlay` reads the chosen offer.
void GachaScene::onListArrived() {
    getModel()->initSelectedIndex();
    getView()->updateGachaList();
    // Only a list that lands before the entry transition has finished moves the tutorial on; a
    // later reload does not.
    if (isEntering_) TutorialManager::advance();
    // The flag stays up while the draw is offered again, which lets its question open over whatever is still shown.
    if (getModel()->gachaRetryFlg) validatePlay();
    getModel()->gachaRetryFlg = false;
}

// By the time this returns none, the error popup has been shown, so callers simply stop.
std::optional<GachaOffer> GachaScene::selectedOfferOrError() const {
    const auto offer = getModel()->getSelectedOffer();
    if (!offer) UtilScene::getInstance()->showErrorPopup(SceneId::TITLE, "", "");
    return offer;
}

// Checks the price first, then the period, and asks only if both pass. A price of 300 passes with
// a balance of 300 and fails with 299. The period binds draws for toll coins and tickets; the
// daily free draw and free coins go through even after the end.
void GachaScene::validatePlay() {
    const auto offer = selectedOfferOrError();
    if (!offer) return;
    const bool isPeriodBinding = !offer->isDayFree() && offer->type != Network::GachaPayment::kFreeCoin;

    if (!offer->isDayFree() && offer->count > offer->balance()) {
        getView()->showShortageCoinPopup(*offer);
    } else if (isPeriodBinding && getModel()->isSelectedGachaOver()) {
        UtilScene::getInstance()->showErrorPopup(SceneId::GACHA, "", "このフクビキは既に終了しています。");
    } else {
        getView()->showPlayConfirmPopup(*offer);
    }
}

void GachaScene::sendPlayApi() {
    GachaPlayApi* api = GachaPlayApi::getInstance();
    // The handler is set before either request goes out, so the tutorial's draw and a real one end
    // in the same show.
    api->whenCompleted(this, [this] {
        MenuBarManager::updateMenuBar();
        getView()->playGacha();
    });
    if (UserData::getInstance()->isTutorial()) return api->sendTutorialApi();

    const auto offer = selectedOfferOrError();
    if (!offer) return;
    const int gachaId = UtilTool::getInt(getModel()->getSelectedGachaData(), "gacha_id");
    api->sendApi(gachaId, offer->type, offer->play);
    // `initSelectedIndex` asks the list API for the last draw when the next list arrives, which is
    // how a retry finds this offer again. The tutorial returns earlier and records nothing here.
    GachaListApi::getInstance()->setLastPlayGacha(gachaId, offer->type, offer->play, offer->count);
}

void GachaScene::turnPage(int step) {
    const int page = getModel()->showIndex + step;
    // From page 0 a step of -1 gives -1 and is dropped, so `showIndex` stays inside the list.
    if (page < 0 || page >= GachaModel::getGachaCount()) return;
    getModel()->showIndex = page;
    getView()->jumpPageView();
}

// Does nothing while a popup is open. Otherwise it turns to the gacha with the free draw, or tells
// the player that today's is gone.
void GachaScene::showFreeGacha() {
    MenuBarManager::close();
    if (getView()->isPopupShown()) return;
    if (getModel()->setFreeCoinGachaIndex()) return getView()->jumpPageView();
    UtilScene::getInstance()->showErrorPopup(SceneId::GACHA, Define::Common::TXT_ERROR,
                                             "本日の1日1回無料フクビキは終了しています。");
}

}  // namespace Scenes
