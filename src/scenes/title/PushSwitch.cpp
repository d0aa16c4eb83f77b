/*
 * Keeps each notification setting as a boolean in UserDefault and cancels the local notification
 * that belongs to it when it is turned off. Turning a switch on just stores the value and posts
 * nothing.
 */
#include "scenes/title/PushSwitch.h"

#include "data/master/MCharacter.h"
#include "engine/services/UserDefault.h"
#include "platform/LocalNotification.h"

namespace Scenes {
namespace {

constexpr const char* kMasterKey = "pushOk";

void updateUserDefaultSetting(const std::string& key, bool on) {
    engine::UserDefault::getInstance()->setBoolForKey(key, on);
    // Writes the change out at once instead of leaving it for a later flush.
    engine::UserDefault::getInstance()->flush();
}

}  // namespace

PushSwitch PushSwitch::quest() { return {"pQuest", LocalNotification::kQuestId}; }

PushSwitch PushSwitch::food() { return {"pFood", LocalNotification::kFoodId}; }

PushSwitch PushSwitch::visit(Id charId) {
    // Cat 12 gets the key "pVisit.12" and the notification id kVisitBaseId + 12.
    return {"pVisit." + std::to_string(charId), static_cast<int>(LocalNotification::kVisitBaseId + charId)};
}

// Looks at this switch's own key and leaves the master switch out of account.
bool PushSwitch::isOn() const { return engine::UserDefault::getInstance()->getBoolForKey(key_, true); }

void PushSwitch::turn(bool on) const {
    updateUserDefaultSetting(key_, on);
    if (!on) pushCancel();
}

bool PushSwitch::isMasterOn() { return engine::UserDefault::getInstance()->getBoolForKey(kMasterKey, true); }

void PushSwitch::turnMaster(bool on) {
    updateUserDefaultSetting(kMasterKey, on);
    if (!on) allPushCancel();
}

// Cancels the notifications without touching the stored values, so the single settings survive the
// master being off.
void PushSwitch::allPushCancel() {
    quest().pushCancel();
    food().pushCancel();
    for (const auto& cat : DataBase::MCharacterDao::getInstance()->selectAllExceptNavi())
        visit(cat.char_id).pushCancel();
}

void PushSwitch::pushCancel() const { LocalNotification::cancel(notification_); }

}  // namespace Scenes
