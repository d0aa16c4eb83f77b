#include "net/HttpRequestCommon.h"

#include "data/UserData.h"
#include "engine/scene/Scheduler.h"
#include "net/PlatformUtils.h"
#include "util/Settings.h"

#include <fmt/format.h>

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

}  // namespace

HttpRequestCommon::HttpRequestCommon() {
    HttpClient::getInstance()->setOptions(
        {.connectTimeout = kConnectTimeout, .readTimeout = kReadTimeout, .cookies = true});
}

HttpRequestCommon::~HttpRequestCommon() {
    if (auto* scheduler = Scheduler::findInstance()) scheduler->unscheduleAll(this);
}

bool HttpRequestCommon::request(const std::string& path, const std::string& parameters, RequestQueue entry) {
    const bool isFullUrl = path.find("http") != std::string::npos;
    const std::string url = fmt::format("{}?vvv={}", isFullUrl ? path : getConnectURL(path),
                                        CommonData::UserData::getInstance()->getUserId());
    return inQueue(HttpRequest::post(url, makeBasicPostData() + parameters), std::move(entry));
}

bool HttpRequestCommon::requestForResource(const std::string& url, RequestQueue entry) {
    return inQueue(HttpRequest::get(url), std::move(entry));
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

bool HttpRequestCommon::inQueue(HttpRequest request, RequestQueue entry) {
    if (inFlight_) return false;
    inFlight_ = std::move(entry);
    HttpClient::getInstance()->send(
        std::move(request), engine::whileAlive(this, [this](const HttpResponse& response) { callCallback(response); }));
    Scheduler::getInstance()->scheduleOnce(this, kWaitTimer, kSlowAnswerSeconds, [this] { callConnectionCallback(); });
    return true;
}

void HttpRequestCommon::callConnectionCallback() {
    if (const engine::RefPtr<const Ref> target = inFlight_->target.get()) inFlight_->startCallback();
}

void HttpRequestCommon::callCallback(const HttpResponse& response) {
    Scheduler::getInstance()->unschedule(this, kWaitTimer);
    // The slot is freed first, because an answer often leads straight to the next request.
    const RequestQueue entry = *std::exchange(inFlight_, std::nullopt);
    if (const engine::RefPtr<const Ref> target = entry.target.get()) entry.selector(response);
}

}  // namespace Network
