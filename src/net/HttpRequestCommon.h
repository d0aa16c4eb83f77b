#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/services/HttpClient.h"
#include "net/Types.h"

#include <optional>
#include <string>

namespace Network {

/// Who waits for a request. When the target has gone, its answer is dropped.
struct RequestQueue {
    engine::WeakRef<const engine::Ref> target;
    Callback<void(const engine::HttpResponse&)> selector;
    /// Runs once if the answer takes more than a second.
    Callback<void()> startCallback;
};

/// Knows the server's addresses, adds the device fields to each request, and lets only one be in flight.
class HttpRequestCommon : public engine::Ref, public engine::Singleton<HttpRequestCommon> {
public:
    HttpRequestCommon();
    ~HttpRequestCommon() override;

    /// Posts to an endpoint or a full URL. Both kinds send nothing and give false while a request is in flight.
    bool request(const std::string& path, const std::string& parameters, RequestQueue entry);
    bool requestForResource(const std::string& url, RequestQueue entry);
    bool isWaitingFor(const engine::Ref* target) const { return inFlight_ && inFlight_->target.get() == target; }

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

private:
    bool inQueue(engine::HttpRequest request, RequestQueue entry);
    void callConnectionCallback();
    void callCallback(const engine::HttpResponse& response);

    std::optional<RequestQueue> inFlight_;
    std::string serverUrl_;
    std::string resurceUrl_;
    std::string webUrl_;
    bool isMaintenance_ = false;
};

}  // namespace Network
