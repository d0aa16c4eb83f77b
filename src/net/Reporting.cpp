/*
 * Passes events on to the two trackers and decides whether a local notification is wanted and what
 * it says. Nothing is kept here between calls: the tutorial state, the stored settings and the
 * constant are looked up afresh each time.
 */
#include "net/Reporting.h"

#include "data/UserData.h"
#include "data/master/MConstant.h"
#include "engine/services/UserDefault.h"
#include "platform/FoxPlugin.h"
#include "util/UtilTool.h"

namespace Network {

// The enumerator's number is itself the event id that the plugin receives.
void sendLtv(LtvEvent event) { FoxPlugin::sendLtv(static_cast<int>(event)); }

void track(TrackType kind, const std::string& first, const std::string& second) {
    TapjoyInterface::getInstance()->trackEvent(kind, first, second);
}

void trackOutsideTutorial(TrackType kind, const std::string& first, const std::string& second) {
    if (!CommonData::UserData::getInstance()->isTutorial()) track(kind, first, second);
}

bool wantsNotification(const std::string& settingKey) {
    // Both settings default to true, so a key that was never stored counts as switched on.
    const auto* stored = engine::UserDefault::getInstance();
    return !CommonData::UserData::getInstance()->isTutorial() && stored->getBoolForKey("pushOk", true) &&
           stored->getBoolForKey(settingKey, true);
}

std::string notificationText(const std::string& constantKey, const std::string& catName) {
    return Util::UtilTool::replaceStr(DataBase::MConstantDao::getInstance()->getStringValue(constantKey),
                                      "##CHAR_NAME##", catName);
}

}  // namespace Network
