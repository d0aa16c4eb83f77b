/*
 * Joins the story view's buttons to the model and decides where to go at the end. `createModule`
 * sets the callbacks before it builds the module and starts the script, while the voice waits
 * until the scene's transition is over. `endStory` reports the first reading of a story that is
 * not short, and `nextScene` leaves for the cat's detail or for home.
 */
#include "scenes/story/StoryScene.h"

#include "framework/Prelude.h"
#include "net/StoryApi.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

constexpr const char* kAutoPlayTimer = "nextRecord";
constexpr float kAutoPlaySeconds = 1;
/// The tutorial's checkpoint at which the first cat's first episode plays.
constexpr int kFirstVisitCheckPoint = 7;

}  // namespace

void StoryScene::createModule() {
    // Wraps a view action so that a press by the player first ends automatic paging.
    const auto byHand = [this](void (StoryView::*action)()) {
        return [this, action] {
            setAutoPlay(false);
            (getView()->*action)();
        };
    };
    getView()->nextCallback = byHand(&StoryView::pressedAll);
    getView()->skipCallback = byHand(&StoryView::pressedSkip);
    getView()->hideCallback = byHand(&StoryView::hideFrame);
    getView()->autoCallback = [this] { setAutoPlay(true); };
    getView()->endCallback = [this] { endStory(); };
    initModule();
    if (!getModel()->isEmpty()) getView()->loadStoryScript();
}

void StoryScene::onEnterTransitionDidFinish() {
    SceneTriad::onEnterTransitionDidFinish();
    // A story without rows can only leave once the switch that brought it here is over.
    if (getModel()->isEmpty()) {
        endStory();
    } else {
        getView()->playStoryVoice();
    }
}

void StoryScene::setAutoPlay(bool on) {
    if (!on) {
        unschedule(kAutoPlayTimer);
    } else if (!isScheduled(kAutoPlayTimer)) {
        // Calls the view directly and not through `nextCallback`, which would cancel this timer at
        // its first tick.
        schedule(kAutoPlayTimer, kAutoPlaySeconds, [this] { getView()->pressedAll(); });
    }
}

void StoryScene::endStory() {
    if (getModel()->isShortStory() || !getModel()->isNewStory()) {
        nextScene();
    } else {
        // The scene changes in the completion handler, so it waits for the read request to finish.
        getModel()->sendReadApi(nextScene);
    }
}

void StoryScene::nextScene() {
    using Network::StoryApi;
    // A story opened for the cat's detail returns there at once and passes over the tutorial steps
    // below.
    if (StoryApi::getInstance()->getSendToScene() == StoryApi::SceneType::CatDetail) {
        UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, false);
        return;
    }
    if (UserData* user = UserData::getInstance(); user->isTutorial()) {
        if (user->getTutorialCheckPoint() == kFirstVisitCheckPoint) user->recommendPoint();
        TutorialManager::getInstance()->sendApi();
    }
    UtilScene::getInstance()->replaceScene(SceneId::HOME, false);
}

}  // namespace Scenes
