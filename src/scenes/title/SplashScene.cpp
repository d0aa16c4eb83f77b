/*
 * Shows the splash animation while the server address is fetched, and moves to the title when both
 * are done, in whichever order they finish. The request starts in onEnter; the end of the
 * animation starts a timer that polls the model's flag.
 */
#include "scenes/title/SplashScene.h"

#include "framework/Prelude.h"
#include "net/TitleApi.h"
#include "platform/NoahInterface.h"

namespace Scenes {
namespace {

constexpr const char* kSplashFile = "Scene/SplashScene.csb";
constexpr const char* kWaitTimer = "waitTime";
constexpr float kPollSeconds = 0.1f;

}  // namespace

void SplashModel::getServerUrl() {
    if (init_) return;
    auto* api = Network::TitleApi::getInstance();
    // The flag changes on completion and not on sending, so until then a press on btnApi sends the
    // request again.
    api->whenCompleted(this, [this](auto) { init_ = true; });
    api->getServerUrl(false);
}

void SplashView::initView() {
    playThen(loadIntoOwner(kSplashFile), kSplashFile, "android", [this] { endAnimation(); });
    bind("btnApi", &retryCallback, {.sound = Sound::SE_NONE});
    NoahInterface::showBanner();
    NoahInterface::closeBanner();
}

void SplashView::endAnimation() {
    owner()->schedule(kWaitTimer, kPollSeconds, [this] {
        if (!getModel()->getInit()) return;
        // The button is bound to this member, so clearing it takes the retry away before the scene
        // is replaced.
        retryCallback = nullptr;
        // Without this the timer would fire again and ask for the title scene a second time.
        owner()->unschedule(kWaitTimer);
        UtilScene::getInstance()->replaceScene(SceneId::TITLE, true);
    });
}

void SplashScene::createModule() {
    initModule();
    getView()->retryCallback = [this] { getModel()->getServerUrl(); };
    NoahInterface::initNoah();
}

void SplashScene::onEnter() {
    BaseScene::onEnter();
    getModel()->getServerUrl();
}

}  // namespace Scenes
