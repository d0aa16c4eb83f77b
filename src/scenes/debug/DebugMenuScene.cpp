/*
 * Fills one list with labelled developer actions and runs the action whose row is tapped. Some
 * actions open other scenes or a layer, some ask for confirmation before deleting data, and the
 * tutorial ones log in first and then report checkpoints to the server. These requests are chained
 * through the completion callbacks of shared API objects, so each step starts when the one before
 * it has completed.
 */
#include "scenes/debug/DebugMenuScene.h"

#include "framework/Prelude.h"
#include "net/CatListApi.h"
#include "net/PlatformUtils.h"
#include "net/StoredKeys.h"
#include "net/TitleApi.h"
#include "net/TutorialApi.h"
#include "platform/ShopManager.h"
#include "platform/TapjoyInterface.h"
#include "scenes/debug/DebugCutinLayer.h"

namespace Scenes {
namespace {

using namespace Network;

constexpr int kBeforeErrands = 16;
constexpr int kLastReported = 28;

struct Entry {
    const char* label;
    Callback<> action;
};

void open(SceneId id) { UtilScene::getInstance()->replaceScene(id, true); }

void afterLogin(Callback<> then) {
    // The callback is in place before the request goes out. It replaces the one set before on this
    // shared object, and drops the login's answer, which `then` has no use for.
    TitleApi::getInstance()->completedCallback = [then = std::move(then)](auto) { then(); };
    TitleApi::getInstance()->authLogin();
}

void reportCheckPoint(int checkPoint, Callback<> then) {
    // The checkpoint is stored in the user data before sending, and fisnishTutorial reads it back
    // from there to find its next step. An empty `then` ends the chain after this report.
    UserData::getInstance()->setTutorialCheckPoint(checkPoint);
    TutorialApi::getInstance()->completedCallback = std::move(then);
    TutorialApi::getInstance()->sendApi();
}

void deleteUser() {
    PlatformUtils::getInstance()->deleteUserData();
    forgetAccount();
}

void showStills() {
    // The detail type is chosen before the scene changes, so that it is already set when the next
    // scene starts.
    CatListApi::getInstance()->setDetailType(CatListApi::DetailType::Still);
    open(SceneId::CAT_DETAIL);
}

}  // namespace

void DebugMenuView::initView() {
    loadIntoOwner("Scene/Debug/DebugMenuScene.csb");
    Sound::SoundManager::getInstance()->stopBGM();

    // The entries copy the view's callbacks, so createModule must have filled them by now. A
    // callback set later would not reach the list.
    const std::vector<Entry> entries{
        {"◇カットイン確認", cutinCallback},
        {"◇ネコ装備確認", animViewerCallback},
        {"◇ストーリー確認", storyCallback},
        {"◇ユーザ削除", [] { confirm("ユーザーデータを\nクリアしますか？", deleteUser); }},
        {"◇レシート削除", [] { confirm("レシートを\n削除しますか？", ShopManager::deleteReciptFile); }},
        {"◇チュートリアル突破", [] { afterLogin(fisnishTutorial); }},
        {"◇タップジョイのムービー再生", [] { TapjoyInterface::getInstance()->showVideoAction(); }},
        {"◇タップジョイのオファーウォール", [] { TapjoyInterface::getInstance()->showOfferwallAction(); }},
        {"◇オツカイまでチュートリアルをスキップ", [] { afterLogin([] { reportCheckPoint(kBeforeErrands, {}); }); }},
        {"◇スチル&ボイス", showStills},
        {"◇UUID", [] { UtilScene::getInstance()->showMessagePopup("UUID", PlatformUtils::getInstance()->getUUID()); }},
    };
    fillTextList(widget<ListView>("listView"), labelsOf(entries, &Entry::label),
                 [entries](int index) { entries.at(index).action(); });
    bind("btnBack", &backTitleCallback);
}

// The layer goes on top of the view's owner, so the menu is still there once the layer is closed.
void DebugMenuView::showDebugCutinLayer() { owner()->addChild(DebugCutinLayer::createLayer()); }

void DebugMenuView::fisnishTutorial() {
    // Starting from checkpoint 26, this reports 27, then 28, and then the final value below. A
    // user already at 28 or beyond goes straight to the final report.
    if (const int checkPoint = UserData::getInstance()->getTutorialCheckPoint(); checkPoint < kLastReported) {
        reportCheckPoint(checkPoint + 1, fisnishTutorial);
        return;
    }
    // The last report has a message as its follow-up instead of this method, which ends the chain.
    reportCheckPoint(UserData::kTutorialFinished,
                     [] { UtilScene::getInstance()->showMessagePopup("", "おめでとうございます。成功しましたよ!!!"); });
}

void DebugMenuScene::createModule() {
    DebugMenuView* view = getView();
    view->backTitleCallback = [] { open(SceneId::TITLE); };
    view->cutinCallback = [view] { view->showDebugCutinLayer(); };
    view->animViewerCallback = [] { open(SceneId::DEBUG_ANIM_SPRITE_STUDIO); };
    view->storyCallback = [] { open(SceneId::DEBUG_STORY); };
}

}  // namespace Scenes
