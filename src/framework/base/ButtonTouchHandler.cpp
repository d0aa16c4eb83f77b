#include "framework/base/ButtonTouchHandler.h"

#include "audio/SoundManager.h"
#include "engine/scene/Actions.h"
#include "framework/base/UtilScene.h"

namespace Scenes {
namespace {

constexpr const char* kPauseKey = "waitSchedule";
constexpr float kPauseSeconds = 0.2f;

}  // namespace

ButtonAction ButtonAction::heldBy(const Ref* holder) const {
    ButtonAction guarded = *this;
    guarded.current_ = [weak = WeakRef<const Ref>(holder), current = current_]() -> Callback<> {
        const Callback<> action = weak ? current() : nullptr;
        if (!action) return nullptr;
        return whileAlive(weak, action);
    };
    return guarded;
}

void ButtonTouchHandler::attach(Widget* button, ButtonAction action, ButtonOptions options) {
    if (!button) return;
    // The lock saves its holder's tag, and a saved "no tag" would read as a free lock.
    if (button->getTag() == Node::kNoTag) button->setTag(0);
    button->addTouchEventListener([handler = ButtonTouchHandler(std::move(action), options)](
                                      Widget* sender, TouchEventType type) { handler.handle(*sender, type); });
}

void ButtonTouchHandler::bounce(Node* node) {
    if (!node) return;
    node->runAction(
        act::sequence({act::scaleTo(0.1f, {1.0f, 1.3f}, Ease::BounceIn),
                       act::scaleTo(0.1f, {1.2f, 1.0f}, Ease::BounceIn), act::scaleTo(0.3f, 1.0f, Ease::BounceOut)}));
}

bool ButtonTouchHandler::isBlocked(const Node& holder) {
    auto* util = UtilScene::getInstance();
    return holder.isScheduled(kPauseKey) || (holder.getTag() != kLockTag && util->isBtnHeld() && util->isBtnTag());
}

void ButtonTouchHandler::takeLock(Node& holder) {
    if (holder.getTag() == kLockTag) return;  // Its last press never ended; the saved tag is still its own.
    auto* util = UtilScene::getInstance();
    if (util->isBtnHeld()) {
        // A holder that does not block, such as the scene while the back key is down, gives up the lock with its
        // own tag, so that no saved tag passes to another holder.
        Node* scene = UtilScene::getRunningScene();
        Node* former = scene && scene->getTag() == kLockTag ? scene : UtilScene::getChildByTag(scene, kLockTag);
        if (former) former->setTag(util->getBtnTag());
    }
    util->setBtnTag(holder.getTag());
    util->setBtnHeld(true);
    holder.setTag(kLockTag);
}

void ButtonTouchHandler::releaseLock(Node& holder) {
    auto* util = UtilScene::getInstance();
    if (holder.getTag() != kLockTag) return;
    holder.setTag(util->getBtnTag());
    util->setBtnTag(Node::kNoTag);
    util->setBtnHeld(false);
}

void ButtonTouchHandler::startPause(Node& holder) { holder.scheduleOnce(kPauseKey, kPauseSeconds, nullptr); }

void ButtonTouchHandler::handle(Widget& button, TouchEventType type) const {
    if (!button.isEnabled() || isBlocked(button)) return;
    const bool holdsLock = button.getTag() == kLockTag;

    if (type == TouchEventType::Began) {
        if (options_.bounce) bounce(&button);
        takeLock(button);
    } else if (type == TouchEventType::Cancelled && holdsLock) {
        releaseLock(button);
    } else if (type == TouchEventType::Ended && (holdsLock || !options_.releaseTagTest)) {
        startPause(button);
        releaseLock(button);
        if (const Callback<> action = action_.get()) {
            Sound::SoundManager::getInstance()->playSE(options_.sound);
            action();
        }
    }
}

}  // namespace Scenes
