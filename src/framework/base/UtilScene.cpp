// Scene switching, the one-button lock and the tap effect.

#include "framework/base/UtilScene.h"

#include <climits>

#include "engine/scene/Director.h"
#include "framework/bars/MenuBarLayer.h"
#include "framework/base/ScreenTable.h"

namespace Util {

using namespace Scenes;

namespace {

constexpr float kFadeSeconds = 1.0f;

constexpr const char* kTapEffect = "touchEffectNode";
constexpr const char* kTraceFile = "Scene/Common/TapTrace/DefaultNode.csb";
constexpr const char* kFirstTrace = "tapTraceNode1";
constexpr const char* kSecondTrace = "tapTraceNode2";
constexpr float kTraceSpeed = 0.15f;

constexpr std::array kBlockingAnimations{"cameraNode",    "ssGachaNode", "nodeQuestAnim", "sSUpgradeNode",
                                         "sSPresentNode", "sSFoodNode",  "CutinLayer",    "DownloadScene"};

void showTrace(const Node& effect, Vec2 at) {
    Node* first = effect.getChildByName(kFirstTrace);
    Node* second = effect.getChildByName(kSecondTrace);
    if (!effect.isVisible() || !first || !second) return;

    // Two traces let two quick taps overlap: the second is taken while the first still shows. A
    // third tap during both starts the first over again.
    Node* trace = first->isVisible() && !second->isVisible() ? second : first;
    trace->setVisible(true);
    trace->setPosition(at);
    const auto hide = [trace] {
        trace->stopAllActions();
        trace->setVisible(false);
    };
    playThen(trace, kTraceFile, "touchEnd", hide, kTraceSpeed);
}

}  // namespace

// The ids and the lock are settled before the new scene is built, because its factory and its
// `sendApi` may call this method again. An unknown id, or the present one without `force`, changes
// nothing, the history included.
void UtilScene::replaceScene(SceneId id, bool push, bool force) {
    const auto& factories = ScreenTable::getInstance()->scenes;
    const auto factory = factories.find(id);
    if (factory == factories.end() || (id == nowId_ && !force)) return;

    // Has to come before the exchange below, which overwrites the id to remember.
    if (push) history_.push_back(nowId_);
    MenuBarManager::close();
    prevId_ = std::exchange(nowId_, id);
    // The button that held the lock goes with the old scene, so the new one starts with the lock
    // free.
    btnTag_ = Node::kNoTag;
    btnHeld_ = false;
    if (BaseScene* old = nowOrRunningScene()) {
        nowScene_ = old;
        releaseDefaultTapEffect(old);
        old->cleanup();  // It stays still while it fades out.
    }

    BaseScene* scene = factory->second();
    if (nowId_ != id) return;  // While it was built, it has already switched on.
    // Set before `sendApi`, so that an error popup raised during that call lands on this scene and
    // not on the one still running.
    nowScene_ = scene;
    scene->sendApi();
    // The request may have switched scenes too. Comparing scenes instead of ids also catches a
    // forced rebuild of the same id.
    if (nowScene_ != scene) return;
    addDefaultTapEffect(scene);
    Director::getInstance()->replaceScene(scene, kFadeSeconds);
}

void UtilScene::backPreScene() {
    if (history_.empty()) return;
    const SceneId id = history_.back();
    // Popped first and then switched without a push, so the scene being left isn't remembered and
    // repeated calls walk further back.
    history_.pop_back();
    replaceScene(id, false);
}

BaseScene* UtilScene::getRunningScene() { return dynamic_cast<BaseScene*>(Director::getInstance()->getRunningScene()); }

bool UtilScene::isBtnTag() {
    auto* holder = dynamic_cast<Button*>(getChildByTag(getRunningScene(), kLockTag));
    if (!holder) return false;
    if (holder->isHighlighted()) return true;
    // A holder that is no longer highlighted counts as abandoned, so this query also changes
    // state.
    ButtonTouchHandler::releaseLock(*holder);
    return false;
}

void UtilScene::addDefaultTapEffect(Node* scene) {
    Node* effect = create<Layer>();
    for (const char* name : {kFirstTrace, kSecondTrace}) {
        Node* trace = loadCSB(kTraceFile);
        if (trace) trace->setVisible(false);
        effect->addChild(trace, 0, name);
    }
    effect->addTouchListener({.onBegan = [](const Touch&) { return true; },
                              .onEnded = [effect](const Touch& touch) { showTrace(*effect, touch.location); }});
    scene->addChild(effect, INT_MAX, kTapEffect);
}

void UtilScene::useDefaultTapEffect(bool use) {
    // A hidden layer stays attached; `showTrace` sees that it is hidden and plays nothing.
    if (Node* effect = getChildByName(getRunningScene(), kTapEffect)) effect->setVisible(use);
}

void UtilScene::releaseDefaultTapEffect(Node* scene) { scene->removeChildByName(kTapEffect); }

bool UtilScene::isAnimNode(Node* root) {
    return std::any_of(kBlockingAnimations.begin(), kBlockingAnimations.end(),
                       [root](const char* name) { return isExistPopupNodeByName(name, root); });
}

}  // namespace Util
