#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Singleton.h"

namespace engine {

/// What to fetch, or what to post as a form.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;

    static HttpRequest get(std::string url) { return {Method::Get, std::move(url), {}}; }
    static HttpRequest post(std::string url, std::string body) {
        return {Method::Post, std::move(url), std::move(body)};
    }
};

/// How an exchange ended.
struct HttpResponse {
    /// The HTTP status; 0 when no whole answer came.
    int status = 0;
    std::string body;

    bool isSucceeded() const { return status >= 200 && status < 300; }
};

/// Runs HTTP exchanges in order on a worker and reports on a later frame of the main thread.
class HttpClient : public Singleton<HttpClient> {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    /// `total` is 0 while the size is unknown.
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

    struct Options {
        std::chrono::seconds connectTimeout{30};
        /// How long the server may stay silent.
        std::chrono::seconds readTimeout{60};
        /// Cookies are kept in memory, for the life of the client.
        bool cookies = false;
    };

    HttpClient();
    /// Breaks off the exchange under way; no further callback runs.
    ~HttpClient();

    void setOptions(const Options& options) { options_ = options; }
    void send(HttpRequest request, Completion completion, Progress progress = {});

    /// True when every completion has run.
    bool isIdle() const { return listeners_->empty(); }
    /// Blocks until every exchange has ended, so that the next frame runs its completion.
    void waitUntilIdle();

private:
    class Worker;
    struct Listener {
        Completion completion;
        Progress progress;
    };
    using Listeners = std::map<std::uint64_t, Listener>;

    Options options_;
    std::uint64_t lastId_ = 0;
    // Callbacks hold counted objects, so they stay on the main thread and the worker only knows their ids.
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
