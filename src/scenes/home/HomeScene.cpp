/*
 * Leads the home from the server's answer to the arrival of the cats. The answer fills the model,
 * builds the view and sets isHomeApiDone_. A timer started in onEnter waits for that flag and
 * starts the popup chain, whose end sets isPopupChainEnd_; a second timer, started after the
 * transition, waits for this one and shows the cats. In the tutorial onEnter does not start the
 * chain, and the cats come as soon as the view is built.
 */
#include "scenes/home/HomeScene.h"

#include "framework/Prelude.h"
#include "net/HomeApi.h"
#include "net/HttpRequestCommon.h"
#include "net/PlatformUtils.h"
#include "net/StoredKeys.h"
#include "scenes/title/InfomationLayer.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

using Network::HarvestApi;
using Network::HomeApi;

namespace {

constexpr const char* kNewsShownKey = "showInfoTime";

bool isToday(double time) {
    return UtilTool::betweenUnixTime(static_cast<double>(UtilTool::convertUnixTimehhmmss("0:00:00")),
                                     static_cast<double>(UtilTool::convertUnixTimehhmmss("23:59:59")), time);
}

}  // namespace

HomeScene::~HomeScene() { Network::PlatformUtils::getInstance()->saveTime(); }

void HomeScene::createModule() {
    HomeView* view = getView();
    view->feedingCallback = [view] { view->pressedFeeding(); };
    view->cameraCallback = [view] { view->pressedCamera(); };
    view->catMsgCallback = [view] { view->showCatMsgPopupWindow(); };
    view->missionCallback = [view] { view->showMissionPopupWindow(); };
    view->presentCallback = [view] { view->showPresentPopupWindow(); };
    view->clearQuestCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::QUEST, true); };
    view->bannerCallback = pressedBanner;
    view->harvestEndCallback = [this] { checkHarvestResult(); };
    view->harvestUseCoinCallback = [this](Id growId, auto type) { pressedHarvestUseCoin(growId, type); };
    view->popupCloseCallback = [this] { showPopup(); };

    TutorialManager::enterScene(this);
    backKeyCallback = [this] {
        closePopupOr([this] {
            if (!isTutorial()) showGameEnd();
        });
    };
}

void HomeScene::sendApi() {
    auto* api = HomeApi::getInstance();
    // The handler is in place before the request goes out. In it the model is filled first,
    // because the view is built from it, and the flag is set after both, because the popups need
    // them.
    api->whenCompleted(this, [this] {
        getModel()->setupModelFromHomeApi();
        initView();
        isHomeApiDone_ = true;
        if (isTutorial()) getView()->showCat();
    });
    isTutorial() ? api->sendTutorialApi() : api->sendApi();
}

void HomeScene::initView() {
    getView()->initView();
    // The tutorial keeps one time of day, so it has no clock to follow.
    if (!isTutorial()) schedule("render", 1, [this] { render(); });
}

void HomeScene::onEnter() {
    BaseScene::onEnter();
    isTutorial() ? TutorialManager::advance() : setTimer();
}

void HomeScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    awaitFlag("dispCat", 0.1f, isPopupChainEnd_, [this] { getView()->showCat(); });
}

void HomeScene::setTimer() {
    awaitFlag("setTimer", 0.5f, isHomeApiDone_, [this] { showPopup(); });
}

void HomeScene::awaitFlag(const std::string& key, float interval, const bool& flag, Callback<> action) {
    // The flag is captured by reference so that later changes are seen. It must therefore live as
    // long as the timer, which holds for the scene's own members that are passed here.
    schedule(key, interval, [this, key, &flag, action] {
        if (!flag) return;
        unschedule(key);
        action();
    });
}

void HomeScene::render() {
    const DataBase::TimeType before = HomeModel::getTimeType();
    HomeModel::setTimeId();
    if (HomeModel::getTimeType() != before) getView()->updateTimeView();
}

// Each popup calls this again as it closes. A bonus is forgotten only then, so one that was interrupted comes again.
void HomeScene::showPopup() {
    // The counter moves on before the step runs, so a step with nothing to show can call this
    // again and reach the next one. With only an event bonus, the first call passes step 0 and
    // stops at step 1; closing that popup enters step 2.
    switch (popupCount_++) {
        case LoginBonus: return getModel()->loginBonusFlg ? getView()->showLoginBonus() : showPopup();
        case EventLoginBonus:
            HomeApi::getInstance()->setLoginBonus({});
            return getModel()->eventLoginBonusFlg ? getView()->showEventLoginBonus() : showPopup();
        case News:
            HomeApi::getInstance()->setEventLoginBonus({});
            if (!isShowTodayInfo()) return showPopup();
            UserDefault::getInstance()->setDoubleForKey(kNewsShownKey, static_cast<double>(Clock::now()));
            UserDefault::getInstance()->flush();
            return getView()->showInfomation();
        default: isPopupChainEnd_ = true; getView()->showInitNaviTutorial();
    }
}

bool HomeScene::isShowTodayInfo() const {
    const UserDefault& stored = *UserDefault::getInstance();
    const double shownAt = stored.getDoubleForKey(kNewsShownKey);
    // News from 10:00 reopens for a player who saw it at 9:00, and so does a new day or a login
    // bonus. The model's bonus flag still counts here, although HomeApi has already forgotten the
    // bonus. Otherwise the news opens only on the way in from the title, and only while
    // kInfoTodayKey is not set.
    if (shownAt <= HomeApi::getInstance()->getNewsAt() || !isToday(shownAt) || getModel()->loginBonusFlg) return true;
    return UtilScene::getInstance()->getPrevSceneId() == SceneId::TITLE && !stored.getBoolForKey(kInfoTodayKey);
}

void HomeScene::checkHarvestResult() {
    if (HarvestApi::getInstance()->isTruncationHarvestItem()) getView()->showTruncationPopup();
    if (!isTutorial()) getView()->showInitNaviHarvest();
}

void HomeScene::pressedHarvestUseCoin(Id growId, HomeView::UseCoinType type) {
    auto* api = HarvestApi::getInstance();
    api->whenCompleted(this, [this, growId] { getView()->showHarvestUseCoinPopup(growId); });
    api->sendApi(growId, type);
}

void HomeScene::pressedBanner() {
    const DataBase::MBanner banner = HomeModel::getBannerMaster();
    // A banner id of zero or below counts as no banner.
    if (UtilScene::isPopupNode() || banner.banner_id <= 0) return;
    if (banner.action == DataBase::BannerAction::Quest) {
        UtilScene::getInstance()->replaceScene(SceneId::QUEST_EVENT, true);
    } else if (banner.action == DataBase::BannerAction::Web) {
        UtilScene::showWebPopup(Network::HttpRequestCommon::getInstance()->getWebUrl() + banner.link_url);
    }
}

}  // namespace Scenes
