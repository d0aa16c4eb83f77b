/*
 * Handles the back key for screens and the closing of popups. A press takes the one-button lock,
 * and the release gives it back and runs the screen's callback, which can use closePopupOr to
 * close a popup or do something else.
 */
#include "framework/base/Owners.h"

#include "data/UserData.h"
#include "engine/scene/Director.h"
#include "framework/popup/PopupNode.h"

namespace Scenes {

BaseScene::BaseScene() { createKeyEvent(); }

void BaseScene::createKeyEvent() {
    setKeyListener([this](Key key, KeyPhase phase) {
        if (key == Key::Back) onBackKey(phase);
    });
}

// The scene holds the one-button lock as a button would.
void BaseScene::onBackKey(KeyPhase phase) {
    const auto* user = CommonData::UserData::getInstance();
    // At tutorial checkpoint 0 the key still works.
    if ((user->isTutorial() && user->getTutorialCheckPoint() != 0) || UtilScene::isAnimNode()) return;
    // Whatever the screen would do, it waits for the answer under way.
    if (UtilScene::isLoadingAnim()) return;

    if (phase == KeyPhase::Pressed) {
        // A blocked press takes no lock, so its release fails the tag test below and does nothing.
        if (!ButtonTouchHandler::isBlocked(*this)) ButtonTouchHandler::takeLock(*this);
    } else if (getTag() == kLockTag) {
        // The pause begins before the lock is freed, and the callback runs last, when the scene
        // has its own tag back.
        ButtonTouchHandler::startPause(*this);
        ButtonTouchHandler::releaseLock(*this);
        backKeyCallback();
    }
}

void BaseScene::closePopup() {
    if (UtilScene::isLoadingAnim()) return;
    if (PopupNode* popup = UtilScene::getTopPopupNode()) popup->closePopupByBackKey();
}

void BaseScene::closePopupOr(const Callback<>& otherwise) {
    if (UtilScene::isPopupNode()) {
        closePopup();
    } else {
        otherwise();
    }
}

void BaseScene::showGameEnd() {
    auto* popup = PopupNode::createQuestion("", "ゲームを終了しますか?");
    popup->btnRightCallback = [] { Director::getInstance()->end(); };
    addChild(popup, ZOrder::kPopup);
}

void BaseNode::closePopup() {
    auto* popup = probe<PopupNode>(this, popupName);
    // Without such a popup the node stays and closeCallback does not run.
    if (!popup) return;
    popup->closeThen([this] {
        // The callback is a member of this node, so it runs before the node is removed.
        callBtnClose();
        removeFromParent();
    });
}

}  // namespace Scenes
