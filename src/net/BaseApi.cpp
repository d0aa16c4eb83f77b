/*
 * Carries one server call from form text to `setup`. `sendTo` raises the loading overlay and
 * posts; `sendCompletedHandler` lowers it, deals with errors and maintenance, and hands the rest
 * to `checkVersions`, which lets `fromJSON` apply an answer only when there is no update notice to
 * show instead. Canned files and resource files skip those checks. Version numbers, server
 * addresses and the maintenance state sit in shared singletons, so what one object's answer
 * changes holds for the others too.
 */
#include "net/BaseApi.h"

#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/FileUtils.h"
#include "net/AnswerFields.h"
#include "net/AppVersionApi.h"
#include "net/HttpRequestCommon.h"
#include "net/HttpResponseCommon.h"
#include "net/PlatformUtils.h"
#include "net/Presenter.h"
#include "net/TableUpdates.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"
#include "util/UtilTool.h"

#include <algorithm>

namespace Network {
namespace {

using engine::HttpResponse;
using engine::Scheduler;

constexpr float kRetrySeconds = 0.1f;
constexpr const char* kRetryTimer = "checkRetryRequest";
constexpr const char* kResourceUpdateText = "リソースの更新があります。";

std::vector<int> numbersOf(const std::string& text, char separator) {
    std::vector<int> numbers;
    for (const std::string& part : Util::UtilTool::split(text, separator)) numbers.push_back(engine::textToInt(part));
    return numbers;
}

/// Only the places that both versions have count: 1.2 is not older than 1.2.1.
bool isOlder(const std::string& version, const std::string& newest) {
    const std::vector<int> own = numbersOf(version, '.');
    const std::vector<int> other = numbersOf(newest, '.');
    // Stops at the first place that differs, or at the end of the shorter version. For 1.9.3
    // against 1.10.0 that is the second place, and 9 < 10 makes it older.
    const auto difference = std::ranges::mismatch(own, other);
    return difference.in1 != own.end() && difference.in2 != other.end() && *difference.in1 < *difference.in2;
}

}  // namespace

BaseApi::~BaseApi() {
    // The retry timer calls back through a bare `this`, so it must not outlive the object. The
    // scheduler itself may already be gone, hence the null check.
    if (auto* scheduler = Scheduler::findInstance()) scheduler->unscheduleAll(this);
}

bool BaseApi::send(const std::string& path, ValueMap params) {
    // The answer on its way is read by the kind and the parameters of its own call, so those must stay.
    if (HttpRequestCommon::getInstance()->isWaitingFor(this)) return false;
    setParams(std::move(params));
    return sendTo(path);
}

bool BaseApi::sendTo(const std::string& path, bool retry) {
    if (path.empty()) return false;
    Presenter::current().dispLoading(true, true);
    path_ = path;
    isRetry_ = retry;
    if (!httpRequest() && retry) {
        // The transport did not take the request, so it is tried every 0.1 seconds until it does.
        // Each attempt posts the parameters as they stand then.
        Scheduler::getInstance()->schedule(this, kRetryTimer, kRetrySeconds, [this] {
            if (retryRequest()) Scheduler::getInstance()->unschedule(this, kRetryTimer);
        });
    }
    return true;
}

// The flag comes from `sendTo` with `retry` or from a failed transfer; without it this posts
// nothing.
bool BaseApi::retryRequest() { return isRetry_ && httpRequest(); }

bool BaseApi::httpRequest() {
    return HttpRequestCommon::getInstance()->request(
        path_, toJSON(),
        {.target = this,
         .selector = [this](const HttpResponse& response) { sendCompletedHandler(response); },
         .startCallback = [this] { onConnectionStartCallback(); }});
}

bool BaseApi::resourceRequest(const std::string& url) {
    if (url.empty()) return false;
    path_ = url;
    return httpRequestForResource();
}

bool BaseApi::httpRequestForResource() {
    const auto handler = [this](const HttpResponse& response) {
        sendCompletedHandlerForResource(HttpResponseCommon(response).toValueMap());
    };
    return HttpRequestCommon::getInstance()->requestForResource(path_, {.target = this, .selector = handler});
}

bool BaseApi::loadFrom(const std::string& fileName, bool keepToken) {
    if (fileName.empty()) return false;
    if (const auto text = engine::FileUtils::getInstance()->read(fileName)) {
        // A non-empty answer is applied before this returns, so whatever `setup` depends on must
        // be set first, as `loadCanned` does with its type.
        fromJSON(Util::JsonConverter::dictionaryFrom(*text), keepToken);
    } else {
        engine::reportMissing("file", fileName);
    }
    return true;
}

std::string BaseApi::getStrFromMap(const ValueMap& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        // A nested map adds its entries but loses its own key: {a: 1, b: {c: 2}} gives &a=1 and
        // &c=2, with no trace of b.
        const bool isNested = value.getType() == Value::Type::Map;
        text += isNested ? getStrFromMap(value.asValueMap()) : "&" + key + "=" + value.asString();
    }
    return text;
}

void BaseApi::fromJSON(const ValueMap& answer, bool keepToken) {
    if (answer.empty()) return;
    const engine::RefPtr<BaseApi> survivesItsCallback = this;

    auto* device = PlatformUtils::getInstance();
    if (std::string token = getDataStr(answer, "token"); keepToken && !token.empty()) device->setToken(token);
    if (const Value& time = engine::valueAt(answer, "time"); !time.isNull()) {
        // Kept as a difference between the clocks, which `CatApi::getTCharacterList` takes off to
        // judge visits by the server's time. A time of 0 stores no difference.
        device->setDefServerTime(time.asDouble() == 0 ? 0 : Util::UtilTool::getElapsedTime(time.asDouble()));
    }
    if (keepsFields_) {
        // {a: 1, b: 2} followed by {a: 3} leaves {a: 3, b: 2}. A null counts as a missing field
        // and does not erase the old value.
        for (const auto& [key, value] : answer) {
            if (!value.isNull()) response_[key] = value;
        }
    } else {
        response_ = answer;
    }
    setup(answer);
}

bool BaseApi::isMaintenance() { return HttpRequestCommon::getInstance()->isMaintenance(); }

bool BaseApi::isResponseError(ResultId status) {
    // Apart from Maintenance, these take the same path as Success and can reach `setup`, so code
    // that must tell them apart reads `getResultCode`.
    constexpr ResultId kAccepted[] = {Success,       UnknownTransferId, NameLength, NameCharacters,
                                      NameForbidden, Maintenance,       Declined};
    return std::ranges::find(kAccepted, status) == std::end(kAccepted);
}

void BaseApi::sendCompletedHandler(const HttpResponse& response) {
    Presenter::current().dispLoading(false, true);
    const HttpResponseCommon parsed(response);
    resultCode_ = parsed.getResultCode();
    if (isResponseError(resultCode_)) {
        // The transfer itself failed, so the same request may be posted again. An error code in a
        // delivered answer leaves the flag as it was.
        if (!response.isSucceeded()) isRetry_ = true;
        refuse();
        return;
    }

    const ValueMap answer = parsed.toValueMap();
    auto* transport = HttpRequestCommon::getInstance();
    transport->setIsMaintenance(resultCode_ == Maintenance);
    if (resultCode_ == Maintenance) {
        const std::string webUrl = getDataStr(getDataMap(answer, "server"), "www");
        if (!webUrl.empty()) transport->setWebUrl(webUrl);
        Presenter::current().showMaintenancePopup();
        return;
    }
    checkVersions(answer);
}

void BaseApi::refuse() {
    const std::string path = path_;  // The first hook may send again.
    Presenter::current().showErrorPopup(resultCode_);
    // Emptied before the call, so a hook that sends again can set a new one without losing it.
    std::exchange(errorCallback, nullptr)(this, isRetry_);
    std::exchange(errorResultCallback, nullptr)(path, resultCode_);
}

void BaseApi::checkVersions(const ValueMap& answer) {
    // Read first, since `checkMaster` overwrites the number that `getVersionInfo` needs below.
    const std::string oldMasterNo = PlatformUtils::getInstance()->getMasterVersionNo();
    const bool isOutdated = isOlder(Util::Settings::current().appVersion, getDataStr(answer, "app_version"));
    const bool masterChanged = checkMaster(answer);
    // `checkResource` stands first because it also stores the new number, which must happen on the
    // title screen too; there the answer still goes through.
    const bool resourceChanged = checkResource(answer) && !Presenter::current().isOnTitle();

    // May run after this function has returned, so it holds its own copy of the answer and only a
    // weak reference to the object. After either notice the answer is dropped.
    const auto finish = [api = engine::WeakRef(this), answer, isOutdated, resourceChanged] {
        if (isOutdated) {
            Presenter::current().showUpdatePopup();
        } else if (resourceChanged) {
            Presenter::current().showErrorText(kResourceUpdateText);
        } else if (api) {
            api->fromJSON(answer, true);
        }
    };

    if (masterChanged) {
        auto* versions = AppVersionApi::getInstance();
        versions->completedCallback = finish;
        versions->getVersionInfo(oldMasterNo);
        return;
    }
    // The update popup takes the store's address from the masters.
    if (isOutdated) DataBase::DataManager::getInstance()->setTableData(true);
    finish();
}

bool BaseApi::checkMaster(const ValueMap& answer) {
    auto* device = PlatformUtils::getInstance();
    const std::string number = getDataStr(answer, "version");
    if (number.empty() || number == device->getMasterVersionNo()) return false;
    if (isSetting_) adoptFileServers(answer);
    device->setMasterVersionNo(number);
    return true;
}

bool BaseApi::checkResource(const ValueMap& answer) {
    if (CommonData::UserData::getInstance()->getUserId().empty()) return false;

    auto* device = PlatformUtils::getInstance();
    const std::string number = getDataStr(answer, "resource");
    if (number.empty() || number == device->getResourceVersionNo()) return false;
    // Must be read before the new number is stored. The very first number is only noted, since
    // there was nothing older to update.
    const bool isChange = !device->getResourceVersionNo().empty();
    if (isChange && isSetting_) adoptFileServers(answer);
    device->setResourceVersionNo(number);
    return isChange;
}

void BaseApi::adoptFileServers(const ValueMap& answer) {
    const ValueMap& server = getDataMap(answer, "server");
    const std::string webUrl = getDataStr(server, "www");
    const std::string resourceUrl = getDataStr(server, "static");
    if (!webUrl.empty()) HttpRequestCommon::getInstance()->setWebUrl(webUrl);
    if (!resourceUrl.empty()) HttpRequestCommon::getInstance()->setResurceUrl(resourceUrl);
}

void BaseApi::updateItems(const ValueVector& rewards) {
    for (const Value& entry : rewards) {
        const ValueMap& reward = entry.asValueMap();
        const Id id = getDataLL(reward, "object_id");
        const std::int64_t count = getDataLL(reward, "object_num");
        switch (static_cast<ObjectType>(getDataInt(reward, "object_type"))) {
            case ObjectType::Item:
                addItem(id, count);
                refreshCoins();
                break;
            case ObjectType::Present: addItem(id, count); break;
            case ObjectType::Food: addFood(id, count); break;
            case ObjectType::Story: markStory(id, true); break;
            default: break;
        }
    }
}

bool BaseApi::checkChangeDate(const std::string& date) {
    if (date.empty() || date == lastDate_) return false;
    if (lastDate_.empty()) {
        lastDate_ = date;
        return false;
    }

    // Without a space, `find` gives npos and the whole text is taken. "2024-05-07 10:00" becomes
    // 2024, 5 and 7.
    const auto dayOf = [](const std::string& text) { return numbersOf(text.substr(0, text.find(' ')), '-'); };
    const std::vector<int> before = dayOf(lastDate_);
    const std::vector<int> after = dayOf(date);
    if (before.size() < 3 || after.size() < 3) return false;
    if (after[0] < before[0] || after[1] < before[1] || after[2] <= before[2]) return false;
    lastDate_ = date;
    changeDate_ = true;
    return true;
}

}  // namespace Network
