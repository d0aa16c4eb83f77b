/*
 * Drives the tutorial from one checkpoint to the next and brings a returning player back to a
 * fitting scene. Scenes and nodes announce themselves first, because the steps look up their
 * widgets through currentScene and currentNode when they run. Each advance then runs the front
 * steps, the navigator's talk if there is one, and the after steps. Progress is saved through
 * TutorialApi, and the save that ends the tutorial goes on to a login and the download scene.
 */
#include "scenes/tutorial/TutorialManager.h"

#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/bars/MenuBarLayer.h"
#include "net/AppVersionApi.h"
#include "net/CatListApi.h"
#include "net/TitleApi.h"
#include "net/TutorialApi.h"
#include "scenes/tutorial/Checkpoints.h"
#include "scenes/tutorial/Seeding.h"
#include "scenes/tutorial/TutorialTalkNode.h"

namespace Scenes {
namespace {

// The saved checkpoints that do not resume in the garden.
constexpr int kAfterGacha = 14;
constexpr int kAfterErrand = 22;
// Only the developer menu's skip saves this one. What follows it begins on the errand map, not in the garden.
constexpr int kBeforeErrands = 16;

// Read afresh on each call, since the number moves on while the tutorial runs.
int checkPoint() { return UserData::getInstance()->getTutorialCheckPoint(); }

}  // namespace

// With isAlsoNode the scene also serves as the node, for steps that look up their widgets from
// currentNode.
void TutorialManager::enterScene(Node* scene, bool isAlsoNode) {
    if (!UserData::getInstance()->isTutorial()) return;
    getInstance()->currentScene = scene;
    if (isAlsoNode) enterNode(scene);
}

void TutorialManager::enterNode(Node* node) {
    if (UserData::getInstance()->isTutorial()) getInstance()->currentNode = node;
}

void TutorialManager::advance() {
    if (UserData::getInstance()->isTutorial()) getInstance()->nextTutorial();
}

// recommendPoint comes first, so the check for the end and the steps below work with the number it
// leaves. At 29 the finished mark is set before sending, because the handler in sendApi tests
// isTutorial when the answer arrives.
void TutorialManager::nextTutorial() {
    UserData::getInstance()->recommendPoint();
    if (checkPoint() == Tutorial::kLastCheckpoint) {
        UserData::getInstance()->setTutorialCheckPoint(UserData::kTutorialFinished);
        sendApi();
        return;
    }
    // The argument means unlocked, so false locks the header and the menu bar. This comes before
    // the steps, some of which then steer the menu to a single destination.
    sceneLock(false);
    frontAction();
    // Without a talk the after steps follow at once; otherwise they wait for its end. At 12, for
    // example, the cat's cursor goes before the talk and the gacha ticket comes after it.
    if (DataBase::MTutorialStoryDao::getInstance()->selectByCheckPoint(checkPoint()).empty()) {
        afterAction();
    } else {
        showTutorialNode();
    }
}

void TutorialManager::frontAction() {
    for (const auto& step : Tutorial::checkpoint(checkPoint()).front) step();
}

void TutorialManager::afterAction() {
    for (const auto& step : Tutorial::checkpoint(checkPoint()).after) step();
}

void TutorialManager::showTutorialNode() {
    auto* talk = TutorialTalkNode::createNode();
    talk->noTalkCallback = [talk] { talk->removeFromParent(); };
    // The talk is removed last, since its removal may destroy the node that holds this callback.
    talk->talkEndedCallback = [this, talk] {
        afterAction();
        talk->removeFromParent();
    };
    talk->load();
    if (currentScene) currentScene->addChild(talk, ZOrder::kPopup);
}

void TutorialManager::sceneLock(bool unlocked) {
    unlocked ? HeaderManager::unlock() : HeaderManager::lock();
    unlocked ? MenuBarManager::unlock() : MenuBarManager::lock();
}

void TutorialManager::checkTutorialScene() {
    UtilScene* util = UtilScene::getInstance();
    if (checkPoint() == kAfterGacha) {
        // The story and the equipment are written again here, as the login has emptied the tables
        // since the draw.
        Tutorial::registStory();
        Tutorial::registEquip();
        auto* cats = Network::CatListApi::getInstance();
        cats->setDetailType(Network::CatListApi::DetailType::Equip);
        cats->setCharId(UserData::getInstance()->getFavoriteCharId());
        util->replaceScene(SceneId::CAT_DETAIL, true);
    } else if (checkPoint() == kAfterErrand) {
        util->replaceScene(SceneId::ATELIER, true);
    } else if (checkPoint() == kBeforeErrands) {
        // The login has emptied the tables: the cat that goes on the errand is the one the gacha dressed.
        Tutorial::registStory();
        Tutorial::registEquip();
        util->replaceScene(SceneId::QUEST, true);
    } else {
        // Checkpoints such as 5, 11 and 25, which save on the way to or within the garden, resume
        // there.
        util->replaceScene(SceneId::HOME, true, true);
    }
}

void TutorialManager::sendApi() {
    auto* api = Network::TutorialApi::getInstance();
    // Saves made midway end here. Only once the tutorial is over does the answer start the login.
    api->whenCompleted(this, [] {
        if (!UserData::getInstance()->isTutorial()) sendLoginApi();
    });
    api->sendApi();
}

void TutorialManager::sendLoginApi() {
    auto* api = Network::TitleApi::getInstance();
    // The login's result is not looked at; the version request follows either way.
    api->completedCallback = [](auto) { getVersionResource(); };
    api->authLogin();
}

void TutorialManager::getVersionResource() {
    auto* api = Network::AppVersionApi::getInstance();
    api->completedCallback = [api] {
        // Set before the scene changes, so that the download scene can find it already in place.
        api->setPlayMovie(true);
        UtilScene::getInstance()->replaceScene(SceneId::DOWNLOAD, true);
    };
    api->getVersionResource();
}

}  // namespace Scenes
