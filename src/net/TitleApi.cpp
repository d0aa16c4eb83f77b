/*
 * Leads from the start of the game to a logged-in player: it fetches the server addresses, asks
 * about maintenance, registers or logs in, and turns the answers into server settings, the user
 * record and the player's tables. The API server must be known before the other requests, so
 * sendCheckMaintenance fetches the settings first when it is missing. VersionApi shares the
 * signing and the adoption of servers, but leaves the user record and the tables alone.
 */
#include "net/TitleApi.h"

#include "data/UserData.h"
#include "engine/services/UserDefault.h"
#include "net/HomeApi.h"
#include "net/HttpRequestCommon.h"
#include "net/PlatformUtils.h"
#include "net/Reporting.h"
#include "net/RequestFields.h"
#include "net/StoredKeys.h"
#include "net/TableUpdates.h"
#include "util/Settings.h"

namespace Network {
namespace {

using CommonData::UserData;

// Signs with the user record and the time of the call, so values for a later sending have to be
// built anew. Other types have no such values and get an empty map.
ValueMap signedParams(TitleApiType type) {
    const auto* user = UserData::getInstance();
    if (type == TitleApiType::Regist) return registParams(user->getUserName(), user->getBirthday());
    if (type == TitleApiType::Login) return loginParams(user->getUserId(), user->getPassword());
    return {};
}

/// Empty when the answer names no API server, which then stays as it was.
std::string adoptApiServer(const ValueMap& answer) {
    const std::string url = getDataStr(getDataMap(answer, "server"), "api");
    if (!url.empty()) HttpRequestCommon::getInstance()->setServerUrl(url);
    return url;
}

// The id and password must be in the user record before the key data is saved.
void applyRegistration(const ValueMap& answer) {
    auto* user = UserData::getInstance();
    user->setUserId(getDataStr(answer, "user_id"));
    user->setPassword(getDataStr(answer, "password"));
    user->updateUserData();
    PlatformUtils::getInstance()->saveUserKeyData();
    storeTransferId(getDataStr(answer, "transfer_id"));
    sendLtv(LtvEvent::Registered);
}

// A day of 0 stands for no bonus and leaves what HomeApi holds. With a normal day of 3 and an
// event day of 0, only the normal bonus is handed over.
void keepLoginBonuses(const ValueMap& bonuses) {
    const ValueMap& normal = getDataMap(bonuses, "normal");
    const ValueMap& event = getDataMap(bonuses, "event");
    if (getDataLL(normal, "day") != 0) HomeApi::getInstance()->setLoginBonus(normal);
    if (getDataLL(event, "day") != 0) HomeApi::getInstance()->setEventLoginBonus(event);
}

// The checkpoint is settled first, because the choice between emptying and filling the tables
// depends on whether the tutorial is still running.
void applyLogin(const ValueMap& answer) {
    auto* user = UserData::getInstance();
    const ValueMap& record = getDataMap(answer, "user");
    // An answer without the checkpoint keeps the one known, and only a first one reads its absence as the end.
    if (carries(record, "tutorial") || !user->knowsTutorialCheckPoint()) {
        user->setTutorialCheckPoint(getDataInt(record, "tutorial"));
    }

    // Each name must be one that resetTable knows, since an unknown one throws. The static list
    // keeps its elements alive between calls.
    static const std::initializer_list<std::string_view> kPlayerTables{
        "messages", "items", "equips", "characters", "presents", "foods", "costume", "missions", "storys"};
    if (user->isTutorial()) {
        // The tutorial fills the tables by itself. What a try of it left there before the game went back to the
        // title goes, so that it starts again from the checkpoint the server knows as after a fresh start.
        emptyTables(kPlayerTables);
    } else {
        keepLoginBonuses(getDataMap(answer, "login_bonus"));
        replaceTables(answer, kPlayerTables);
        if (carries(record, "favorite_char_id")) user->setFavoriteCharId(getDataLL(record, "favorite_char_id"));
        TapjoyInterface::getInstance()->setUserId(user->getUserId());
        // The level reported is the number of stories, so 12 stories give level 12. Without the
        // list the level is left alone, as a missing list does not mean no stories.
        if (carriesList(answer, "storys")) {
            TapjoyInterface::getInstance()->setUserLevel(static_cast<int>(getDataVec(answer, "storys").size()));
        }
    }
    // Runs after either branch, when the tables have their final rows.
    user->updateUserData();
}

}  // namespace

// With a known address and no force nothing is sent: the callback runs before this method returns,
// with the type of the previous request.
void TitleApi::getServerUrl(bool force) {
    if (!force && !HttpRequestCommon::getInstance()->getServerUrl().empty()) {
        completedCallback(apiType_);
        return;
    }
    setIsSetting(true);
    PlatformUtils::getInstance()->setIsCheckVersion(true);
    send(ApiType::Setting, Util::Settings::current().settingsUrl);
}

void TitleApi::sendCheckMaintenance() {
    // Remembers that the maintenance question still has to follow once the settings have brought
    // the address.
    checksMaintenanceNext_ = HttpRequestCommon::getInstance()->getServerUrl().empty();
    if (checksMaintenanceNext_) return getServerUrl(true);
    send(ApiType::Maintenance, "option/maintenance");
}

void TitleApi::authRegist() { send(ApiType::Regist, "auth/regist", signedParams(ApiType::Regist)); }

void TitleApi::authLogin() { send(ApiType::Login, "auth/login", signedParams(ApiType::Login)); }

void TitleApi::setup(const ValueMap& answer) {
    if (apiType_ == ApiType::Setting) {
        setIsSetting(false);
        adoptFileServers(answer);
        // An answer without an address leaves both the server and the app server flag as they
        // were.
        if (const std::string url = adoptApiServer(answer); !url.empty()) {
            PlatformUtils::getInstance()->setIsAppServer(url.find("app-r") != std::string::npos);
        }
        // Reading the flag also clears it, so a later settings answer does not ask again. The
        // return skips the callback, which then runs once, for the maintenance answer.
        if (std::exchange(checksMaintenanceNext_, false)) return send(ApiType::Maintenance, "option/maintenance");
    } else if (apiType_ == ApiType::Regist && getResultCode() == Success) {
        applyRegistration(answer);
    } else if (apiType_ == ApiType::Login) {
        applyLogin(answer);
    }
    completedCallback(apiType_);
}

// Builds the signed values again for the request under way, with the present time; after an answer
// the type is None and the map is empty.
ValueMap VersionApi::putBack() const { return signedParams(apiType_); }

void VersionApi::setup(const ValueMap& answer) {
    if (apiType_ == ApiType::Setting) {
        adoptFileServers(answer);
        adoptApiServer(answer);
    }
    // Both the callback and the type are cleared before the callback runs, so it can start another
    // request and set a new callback without either being wiped.
    std::exchange(completedCallback, nullptr)(std::exchange(apiType_, ApiType::None));
}

}  // namespace Network
