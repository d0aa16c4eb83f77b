/*
 * Steers the title from the start button into the game. A start first asks about maintenance; a
 * player with an account goes on to login, while a new one passes the policy popup, the first
 * tutorial pack, the talk and the registration, and then logs in too. After login, the tutorial
 * state and the resource version decide what loads next. The view reports presses through
 * callbacks, and each step installs its completion handler before it sends its request.
 */
#include "scenes/title/TitleScene.h"

#include "framework/Prelude.h"
#include "framework/popup/PopupWebLayer.h"
#include "net/AppVersionApi.h"
#include "net/BaseApi.h"
#include "net/TakeOverApi.h"
#include "net/TitleApi.h"
#include "platform/NoahInterface.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using Network::AppVersionApi;
using Network::TitleApi;

constexpr const char* kMovieTimer = "openingMvTimer";
constexpr float kIdleSeconds = 15;

}  // namespace

TitleScene::~TitleScene() { TitleApi::destroyInstance(); }

// The callbacks and the shop manager must be in place before sendApi, because it runs initModule,
// and the view calls idleCallback as soon as it is built.
void TitleScene::createModule() {
    TitleView* view = getView();
    view->busyCallback = [this] { stopMovieTimer(); };
    view->idleCallback = [this] { setMovieTimer(); };
    view->startCallback = [this] { funcStartBtn(); };
    view->takeoverCallback = [view] { view->pressedTakeover(); };
    view->takeoverConfirmedCallback = [this] { sendTakeOverApi(); };
    view->supportCallback = [this] { showSupport(); };
    view->resourceCallback = [view] { view->showResourceDownloadConfirm(); };
    view->cacheClearCallback = [this] { downloadEverythingAgain(); };
    view->policyCallback = [this] { TitleModel::hasAccount() ? sendLogin() : welcomeNewPlayer(); };
    view->registCallback = [this](const auto& name, const auto& birthday) { sendRegist(name, birthday); };
    backKeyCallback = [this] { closePopupOr([this] { showGameEnd(); }); };

    auto* shop = create<ShopManager>();
    addChild(shop);
    getModel()->setShopManager(shop);
    sendApi();
}

void TitleScene::sendApi() {
    // The exchange returns the old value: false on the first call, which builds the screen, and
    // true afterwards, which does nothing.
    if (!std::exchange(sent_, true)) initModule();
}

// During maintenance the answer is usually not completed: the maintenance page shows, and leads back to a fresh title.
void TitleScene::funcStartBtn() {
    // Disables the buttons while the answer is awaited, so a second start cannot be pressed.
    getView()->hideTapToStart();
    auto* api = TitleApi::getInstance();
    api->whenCompleted(this, [this](auto) {
        if (Network::BaseApi::isMaintenance()) return getView()->showTapToStart();
        if (TitleModel::hasAccount()) return sendLogin();
        Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
        getView()->showPolicyPopup();
    });
    api->sendCheckMaintenance();
}

// Registration is not requested here: the view opens the form when the talk has ended.
void TitleScene::welcomeNewPlayer() {
    UserData::getInstance()->startTutorial();
    getView()->downloadTutorial1([this] { getView()->showTutorialTalk(); });
}

void TitleScene::sendRegist(const std::string& name, const std::string& birthday) {
    auto* api = TitleApi::getInstance();
    // An empty name sends no request; the message is chosen from the result code the api holds at
    // that time.
    if (name.empty()) return getView()->showErrorMessage(api->getResultCode());

    api->whenCompleted(this, [this, api](auto) {
        // On a refusal the message popup leads back to the form, which is filled with what was
        // sent.
        if (api->getResultCode() != Network::Success) return getView()->showErrorMessage(api->getResultCode());
        getView()->closeResisterPopup();
        sendLogin();
    });
    // authRegist takes no arguments, so name and birthday are put into UserData before the call.
    UserData::getInstance()->setUserName(name);
    UserData::getInstance()->setBirthday(birthday);
    api->authRegist();
    NoahInterface::closeBanner();
}

void TitleScene::sendLogin() {
    // Leftover receipts go first, and that can take a login of its own. The wait may outlast the
    // scene, hence whileAlive.
    getModel()->sendRecipt(whileAlive([this] {
        Sound::SoundManager::getInstance()->playSE(Sound::SE_START);
        // Installs the handler for the login sent on the next line, so the two must stay in this
        // order.
        aferGetEnvironment();
        TitleApi::getInstance()->authLogin();
    }));
}

void TitleScene::aferGetEnvironment() {
    TitleApi::getInstance()->whenCompleted(this, [this](Network::TitleApiType answered) {
        if (answered != Network::TitleApiType::Login) return;
        // A player still in the tutorial gets the second pack and then the tutorial scene; others
        // go through the version check.
        if (UserData::getInstance()->isTutorial()) {
            getView()->downloadTutorial2(TutorialManager::checkTutorialScene);
        } else {
            getVersionResource();
        }
    });
}

void TitleScene::getVersionResource() {
    auto* api = AppVersionApi::getInstance();
    api->whenCompleted(this, [api] {
        UtilScene::getInstance()->replaceScene(api->isNeedResourceDownload() ? SceneId::DOWNLOAD : SceneId::HOME, true);
    });
    api->getVersionResource();
}

void TitleScene::sendTakeOverApi() {
    auto* api = Network::TakeOverApi::getInstance();
    api->whenCompleted(this, [this, api] {
        // Anything but Success counts as a refused id.
        const bool isMoved = api->getResultCode() == Network::Success;
        isMoved ? getView()->showTakeoverResultPopup() : getView()->showTakeOverErrorPopup();
    });
    api->sendApi(getModel()->getTakeOverId());
}

void TitleScene::showSupport() {
    PopupWebLayer* page = UtilScene::showWebPopup(siteUrl("/contact/inquiry/" + UserData::getInstance()->getUserId()));
    // The support button stopped the movie timer, so closing the page starts it again.
    page->closeCallback = [this] { setMovieTimer(); };
}

void TitleScene::downloadEverythingAgain() {
    // The stored versions go before the version request, so that its answer is made with every
    // pack counted as new.
    TitleModel::clearResourceVersion();
    auto* api = AppVersionApi::getInstance();
    api->whenCompleted(this, [this] { getView()->startResourceDwnload(); });
    api->getVersionResource();
}

void TitleScene::setMovieTimer() {
    // Without an account the opening movie does not start by itself. Otherwise it plays after 15
    // seconds, unless a button stops the timer first.
    if (TitleModel::hasAccount()) scheduleOnce(kMovieTimer, kIdleSeconds, [this] { getView()->playMovie(); });
}

void TitleScene::stopMovieTimer() { unschedule(kMovieTimer); }

}  // namespace Scenes
