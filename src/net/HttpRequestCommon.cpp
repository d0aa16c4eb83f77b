/*
 * Sends requests one at a time and hands each answer to the target that asked. request and
 * requestForResource build the HTTP request, inQueue records it under a tag and sends it, and
 * myCallBack uses that tag to find the entry again when the answer comes. callCallback then
 * removes the entry and runs its selector and endCallback, provided that the target still lives.
 * If the answer takes longer than a second, startCallback runs in the meantime. unbind detaches a
 * target without freeing the slot, which stays taken until the answer is in.
 */
#include "net/HttpRequestCommon.h"

#include "data/UserData.h"
#include "engine/scene/Scheduler.h"
#include "net/PlatformUtils.h"
#include "util/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace Network {
namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Scheduler;

constexpr std::chrono::seconds kConnectTimeout{15};
constexpr std::chrono::seconds kReadTimeout{50};
constexpr float kSlowAnswerSeconds = 1.0f;
constexpr const char* kWaitTimer = "checkRequestTime";
constexpr int kAndroid = 1;
constexpr std::size_t kMostInFlight = 1;
constexpr int kLowestTagNumber = 100;
constexpr int kHighestTagNumber = 9999;
constexpr int kShortestBackOffMs = 50;
constexpr int kLongestBackOffMs = 200;

}  // namespace

HttpRequestCommon::HttpRequestCommon() {
    // HttpClient is shared, so these timeouts and the cookies also hold for requests that other
    // classes send through it.
    HttpClient::getInstance()->setOptions(
        {.connectTimeout = kConnectTimeout, .readTimeout = kReadTimeout, .cookies = true});
}

HttpRequestCommon::~HttpRequestCommon() {
    if (auto* scheduler = Scheduler::findInstance()) scheduler->unscheduleAll(this);
}

bool HttpRequestCommon::request(const std::string& path, const std::string& parameters, RequestQueue entry) {
    const bool isFullUrl = path.find("http") != std::string::npos;
    // The path "home/index" becomes serverUrl_ followed by "/home/index/?vvv=" and the user id.
    const std::string url = fmt::format("{}?vvv={}", isFullUrl ? path : getConnectURL(path),
                                        CommonData::UserData::getInstance()->getUserId());
    // Nothing is put between the two parts, so parameters that are not empty must begin with their
    // own "&".
    return inQueue(path, HttpRequest::post(url, makeBasicPostData() + parameters), std::move(entry));
}

bool HttpRequestCommon::requestForResource(const std::string& url, RequestQueue entry) {
    return inQueue(url, HttpRequest::get(url), std::move(entry));
}

bool HttpRequestCommon::isWaitingFor(const Ref* target) const {
    return std::ranges::any_of(queue_, [target](const RequestQueue& entry) { return entry.target.get() == target; });
}

bool HttpRequestCommon::unbind(const Ref* target) {
    const bool isFound = isWaitingFor(target);
    for (RequestQueue& entry : queue_) {
        // The tag stays so that the answer still finds its entry, while the target and its
        // callbacks are dropped.
        if (entry.target.get() == target) entry = {.tag = entry.tag, .parkedResponse = entry.parkedResponse};
    }
    return isFound;
}

std::string HttpRequestCommon::makeBasicPostData() {
    const auto* device = PlatformUtils::getInstance();
    const std::string token = device->getToken().empty() ? "" : "&token=" + device->getToken();
    return fmt::format("version={}&device_id={}{}&device_type={}", Util::Settings::current().appVersion,
                       device->getUUID(), token, kAndroid);
}

std::string HttpRequestCommon::getConnectURL(const std::string& path) const {
    return fmt::format("{}/{}/", serverUrl_, path);
}

void HttpRequestCommon::sleep(int seconds, int milliseconds) {
    sleepThread(std::chrono::steady_clock::now() + std::chrono::seconds(seconds) +
                std::chrono::milliseconds(milliseconds));
}

void HttpRequestCommon::sleepThread(std::chrono::steady_clock::time_point deadline) {
    std::this_thread::sleep_until(deadline);
}

std::string HttpRequestCommon::makeTag(const std::string& path) {
    // The number runs from 100 to 9999: a roll of 9899 gives 9999, and 9900 starts again at 100.
    const auto number = kLowestTagNumber + tagDice_.next() % (kHighestTagNumber - kLowestTagNumber + 1);
    return fmt::format("{}&=%{}{:04}", path, PlatformUtils::getTimeMilliSeconds(), number);
}

bool HttpRequestCommon::inQueue(const std::string& path, HttpRequest request, RequestQueue entry) {
    // A refused entry is not kept and none of its callbacks will run, so the caller has to act on
    // the false.
    if (queue_.size() >= kMostInFlight) return false;
    entry.tag = makeTag(path);
    // The tag is copied because the entry is moved into the queue next, which happens before
    // sending so that the answer has an entry to find.
    const auto deliver = [this, tag = entry.tag](const HttpResponse& response) { myCallBack(tag, response); };
    queue_.push_back(std::move(entry));
    HttpClient::getInstance()->send(std::move(request), engine::whileAlive(this, deliver));
    Scheduler::getInstance()->scheduleOnce(this, kWaitTimer, kSlowAnswerSeconds, [this] { callConnectionCallback(); });
    return true;
}

RequestQueue HttpRequestCommon::outQueue() {
    RequestQueue entry = std::move(queue_.front());
    queue_.pop_front();
    // Without this the timer could fire after the answer, when the queue may be empty.
    Scheduler::getInstance()->unschedule(this, kWaitTimer);
    return entry;
}

void HttpRequestCommon::callConnectionCallback() {
    // The queue has an entry here, as outQueue stops the timer whenever one leaves.
    if (const engine::RefPtr<const Ref> target = queue_.front().target.get()) queue_.front().startCallback();
}

void HttpRequestCommon::myCallBack(const std::string& tag, const HttpResponse& response) {
    while (isDelivering_.exchange(true)) sleep(0, PlatformUtils::getRandom(kShortestBackOffMs, kLongestBackOffMs));
    if (canBeProcessing(tag, response)) callCallback(response);
    while (canBeProcessingAgain()) callCallback(*std::exchange(queue_.front().parkedResponse, std::nullopt));
    isDelivering_ = false;
}

/// True for the answer of the oldest request; any other is parked until its turn.
bool HttpRequestCommon::canBeProcessing(const std::string& tag, const HttpResponse& response) {
    // An answer whose tag is not queued is dropped.
    const auto entry = std::ranges::find(queue_, tag, &RequestQueue::tag);
    if (entry == queue_.end()) return false;
    if (entry != queue_.begin()) entry->parkedResponse = response;
    return entry == queue_.begin();
}

void HttpRequestCommon::callCallback(const HttpResponse& response) {
    // The entry leaves first, because an answer often leads straight to the next request.
    const RequestQueue entry = outQueue();
    // The RefPtr keeps the target alive through both calls, even if the selector gives up the last
    // other reference. endCallback also runs when the answer was quick and startCallback never
    // did.
    if (const engine::RefPtr<const Ref> target = entry.target.get()) {
        entry.selector(response);
        entry.endCallback();
    }
}

}  // namespace Network
