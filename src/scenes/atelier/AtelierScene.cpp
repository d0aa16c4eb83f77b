/*
 * Runs the atelier screen, whose buttons open popups for cooking, presents, belongings and
 * strengthening, or lead to the home and event scenes. `createModule` first initialises the view
 * and then fills its callbacks, which the buttons and `onEnter` share. On entry the scene either
 * advances the tutorial or opens the popup named by `viewType_`, just as if its button had been
 * tapped. The tutorial also hides the banner, drops the cats' voices and blocks the back key's way
 * home.
 */
#include "scenes/atelier/AtelierScene.h"

#include "data/master/MBanner.h"
#include "framework/Prelude.h"
#include "framework/base/Voices.h"
#include "scenes/atelier/FoodRecipeListNode.h"
#include "scenes/atelier/PowerUpManageNode.h"
#include "scenes/atelier/PresentRecipeListNode.h"
#include "scenes/items/ItemListNode.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

void goHome() { UtilScene::getInstance()->replaceScene(SceneId::HOME, true); }

/// The cats keep quiet during the tutorial.
void greet(std::vector<std::string> always, const std::vector<CatVoice>& whenOwned) {
    // In the tutorial the owned cats' list is swapped for an empty one, so strengthening is left
    // with "/990020" alone, and cooking, which passes no common voice, with none.
    playVoice(std::move(always), isTutorial() ? std::vector<CatVoice>{} : whenOwned);
}

}  // namespace

std::string AtelierModel::getBannerPath() { return DataBase::MBannerDao::getInstance()->selectEventImagePath(); }

void AtelierView::initView() {
    BaseView::initView();
    for (const char* cursol : {"tutorialTCursolFood", "tutorialTCursolPresent", "tutorialDCursolHome"}) {
        setVisible(cursol, false);
    }
    showBanner();
}

void AtelierView::initBtn() {
    bind("btnHome", &homeCallback);
    bind("btnFood", &foodCallback);
    bind("btnPresent", &presentCallback);
    bind("btnItemList", &itemListCallback);
    bind("btnPowerUp", &powerUpCallback);
}

void AtelierView::showBanner() {
    // The tutorial counts as having no event, so the database is not asked and the button stays
    // hidden.
    const std::string banner = isTutorial() ? "" : getModel()->getBannerPath();
    setVisible("btnEvent", !banner.empty());
    if (banner.empty()) return;
    UtilScene::setTexturesButton(root(), "btnEvent", banner);
    // `bind` gets the callback's address rather than its value, because `createModule` sets
    // `eventCallback` only after `initView` has come through here.
    bind("btnEvent", &eventCallback);
}

template <class Recipes>
void AtelierView::showRecipes(Id targetId) {
    Recipes* recipes = Recipes::createNode();
    // Closing the recipe popup is a step of the tutorial, so the callback moves it on.
    recipes->closeCallback = TutorialManager::advance;
    owner()->addChild(recipes, ZOrder::kMenuPopup);
    // An id of 0 leaves the popup's own selection as it is.
    if (targetId > 0) recipes->selectTargetId(targetId);
}

void AtelierView::showFoodPopupWindow(Id foodId) {
    greet({}, {{3, "/30030"}, {6, "/60030"}, {8, "/80030"}});
    showRecipes<FoodRecipeListNode>(foodId);
}

void AtelierView::showPresentPopupWindow(Id presentId) {
    greet({"/990040"}, {{5, "/50040"}});
    showRecipes<PresentRecipeListNode>(presentId);
}

void AtelierView::showItemListPopupWindow() {
    ItemListNode* list = ItemListNode::createNode();
    list->useFoodCallback = [](const DataBase::MFood&) { goHome(); };
    // The list gets a copy of the scene's callback, so going from an item to its recipe opens the
    // same food popup as the button, with the scene's target food.
    list->foodRecipeCallback = foodCallback;
    owner()->addChild(list, ZOrder::kMenuPopup);
}

void AtelierView::showPowerUpPopupWindow() {
    greet({"/990020"}, {{3, "/30020"}, {7, "/70020"}});
    owner()->addChild(PowerUpManageNode::createNode(), ZOrder::kMenuPopup);
}

void AtelierScene::goTo(ViewType viewType) {
    UtilScene* util = UtilScene::getInstance();
    util->replaceScene(SceneId::ATELIER, true);
    // The scene has to be replaced first, since the type belongs to the new instance. The cast
    // gives null when the current scene is not an atelier, and the request is then dropped.
    // `onEnter` reads the type, so a value set after it has run opens nothing.
    if (auto* atelier = dynamic_cast<AtelierScene*>(util->getNowScene())) atelier->setViewType(viewType);
}

void AtelierScene::createModule() {
    AtelierView* view = getView();
    view->initView();
    view->homeCallback = goHome;
    // `targetId_` is read when the popup opens, not now, so a `setTargetId` after `createModule`
    // still takes effect.
    view->foodCallback = [this] { getView()->showFoodPopupWindow(targetId_); };
    view->presentCallback = [view] { view->showPresentPopupWindow(0); };
    view->itemListCallback = [view] { view->showItemListPopupWindow(); };
    view->powerUpCallback = [view] { view->showPowerUpPopupWindow(); };
    view->eventCallback = [] {
        if (!isTutorial()) UtilScene::getInstance()->replaceScene(SceneId::QUEST_EVENT, true);
    };

    TutorialManager::enterScene(this);
    backKeyCallback = [this] {
        // With no popup open, the back key leads home, except in the tutorial, where it does
        // nothing.
        closePopupOr([] {
            if (!isTutorial()) goHome();
        });
    };
}

void AtelierScene::onEnter() {
    BaseScene::onEnter();
    // The tutorial takes precedence: a `viewType_` set beforehand is ignored, so no second popup
    // gets in its way.
    if (isTutorial()) return TutorialManager::advance();
    switch (viewType_) {
        case ViewType::None: return;
        case ViewType::Food: return getView()->foodCallback();
        case ViewType::Present: return getView()->presentCallback();
        case ViewType::ItemList: return getView()->itemListCallback();
        case ViewType::PowerUp: return getView()->powerUpCallback();
    }
}

}  // namespace Scenes
