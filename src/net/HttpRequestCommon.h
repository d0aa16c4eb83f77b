#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/services/HttpClient.h"
#include "net/RandomUtil.h"
#include "net/Types.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace Network {

/// Who waits for a request. When the target has gone, its answer is dropped.
struct RequestQueue {
    engine::WeakRef<const engine::Ref> target;
    Callback<void(const engine::HttpResponse&)> selector;
    /// Runs once if the answer takes more than a second.
    Callback<void()> startCallback;
    /// Runs after the answer has been delivered.
    Callback<void()> endCallback;

    /// Set by the queue: what tells this request from others, and its answer if that has overtaken an earlier one.
    std::string tag;
    std::optional<engine::HttpResponse> parkedResponse;
};

/// Knows the server's addresses, adds the device fields to each request, and lets only one be in flight.
class HttpRequestCommon : public engine::Ref, public engine::Singleton<HttpRequestCommon> {
public:
    HttpRequestCommon();
    ~HttpRequestCommon() override;

    /// Posts to an endpoint or a full URL. Both kinds send nothing and give false while a request is in flight.
    bool request(const std::string& path, const std::string& parameters, RequestQueue entry);
    bool requestForResource(const std::string& url, RequestQueue entry);
    bool isWaitingFor(const engine::Ref* target) const;
    /// Has the target's answers consumed without a call. False when it waits for none.
    bool unbind(const engine::Ref* target);

    static std::string makeBasicPostData();
    std::string getConnectURL(const std::string& path) const;

    const std::string& getServerUrl() const { return serverUrl_; }
    void setServerUrl(std::string url) { serverUrl_ = std::move(url); }
    const std::string& getResurceUrl() const { return resurceUrl_; }
    void setResurceUrl(std::string url) { resurceUrl_ = std::move(url); }
    const std::string& getWebUrl() const { return webUrl_; }
    void setWebUrl(std::string url) { webUrl_ = std::move(url); }

    /// Whether the last accepted answer reported maintenance.
    bool isMaintenance() const { return isMaintenance_; }
    void setIsMaintenance(bool flag) { isMaintenance_ = flag; }

    /// Both hold up the calling thread.
    static void sleep(int seconds, int milliseconds);
    static void sleepThread(std::chrono::steady_clock::time_point deadline);

private:
    std::string makeTag(const std::string& path);
    bool inQueue(const std::string& path, engine::HttpRequest request, RequestQueue entry);
    RequestQueue outQueue();
    void callConnectionCallback();
    void myCallBack(const std::string& tag, const engine::HttpResponse& response);
    bool canBeProcessing(const std::string& tag, const engine::HttpResponse& response);
    bool canBeProcessingAgain() const { return !queue_.empty() && queue_.front().parkedResponse; }
    void callCallback(const engine::HttpResponse& response);

    /// Oldest first, which is the order in which answers are delivered.
    std::deque<RequestQueue> queue_;
    std::atomic<bool> isDelivering_ = false;
    /// Apart from the game's chance, so that the number of requests does not change what a seeded run rolls.
    RandomUtil tagDice_;
    std::string serverUrl_;
    std::string resurceUrl_;
    std::string webUrl_;
    bool isMaintenance_ = false;
};

}  // namespace Network
