/*
 * Runs an HTTP server on a thread of its own: a GET is answered with a file from the served
 * folder, a POST by the game service. Both handlers turn the request into an ApiRequest, pass it
 * through `admit`, which records it and picks a spoiler, and let `spoil` damage the finished
 * answer if one was picked. The recorded requests and the waiting spoilers are shared between the
 * worker threads and the public methods, under one mutex.
 */
#include "server/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "server/GameService.h"
#include "server/Text.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kWorkers = 4;
constexpr std::size_t kLargestBody = 64 * 1024;
constexpr UnixTime kSlowSeconds = 3;
// Real time, against kSlowSeconds on the service's clock. With the system clock this limit is
// reached first, since three whole seconds take more than two to pass.
constexpr auto kSlowAtMost = 1500ms;
constexpr const char* kJsonType = "application/json";

// For "/setting/" the first other character is at 1 and the last at 7, so 7 + 1 - 1 = 7 characters
// are kept: "setting". A path of slashes alone gives an empty endpoint.
std::string endpointOf(const httplib::Request& request) {
    const std::size_t first = request.path.find_first_not_of('/');
    if (first == std::string::npos) return "";
    return request.path.substr(first, request.path.find_last_not_of('/') + 1 - first);
}

/// False for a path that leaves the served folder or names a table that is kept there for the server alone.
bool isPublic(const std::filesystem::path& path) {
    // The system's file calls end a name at a NUL, so the file opened would not be the one checked
    // here.
    if (path.empty() || path.native().find('\0') != std::string::npos) return false;
    if (*path.begin() == "master" || *path.begin() == "server") return false;
    // Refuses hidden files and also "..", without which "web/../server/x.csv" would get past the
    // look at the first part above.
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part.native().starts_with('.'); });
}

/// The file for a path. The game has the addresses of three pages built in, two of which end in the user id.
std::string fileFor(const std::string& path) {
    constexpr std::pair<const char*, const char*> kPages[] = {{"contact/inquiry", "web/contact.html"},
                                                              {"serialcode/top", "web/serialcode.html"},
                                                              {"maintenance/", "web/maintenance.html"}};
    // A prefix is enough, so "contact/inquiry/17" gives web/contact.html. Any other path is taken
    // as the file's own.
    for (const auto& [start, page] : kPages) {
        if (path.starts_with(start)) return page;
    }
    return path;
}

const char* contentType(const std::filesystem::path& file) {
    constexpr std::pair<const char*, const char*> kTypes[] = {{".html", "text/html; charset=utf-8"},
                                                              {".css", "text/css"},
                                                              {".json", kJsonType},
                                                              {".png", "image/png"},
                                                              {".jpg", "image/jpeg"}};
    // The extension must match exactly, case included; the rest goes out as plain bytes.
    for (const auto& [extension, type] : kTypes) {
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

}  // namespace

// Holds everything behind LocalServer. The members are built in the order of their declaration,
// and `service` and `port` are made from `options`, so `options` has to stay the first of them.
class LocalServer::Impl {
public:
    explicit Impl(Options given) : options(std::move(given)), service(options), port(options.port) {}

    void start() {
        // A second start without a stop between does nothing.
        if (http_) return;
        auto http = std::make_unique<httplib::Server>();
        // The library takes ownership of the pool and deletes it.
        http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // An idle connection would hold up `stop` for seconds.
        http->set_keep_alive_max_count(1);
        http->set_tcp_nodelay(true);
        http->set_payload_max_length(kLargestBody);
        // The library's default would let two servers share one port.
        http->set_socket_options([](socket_t socket) {
            // Lets a restart bind the port again while old connections still linger in TIME_WAIT.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http->Get(".*", [this](const auto& request, auto& response) { get(request, response); });
        // Reading the body here keeps it from the library's form parser, which turns "+" into a space.
        http->Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            post(request, response, read);
        });

        const int wanted = port;
        // bind_to_any_port gives a negative number on failure, which becomes 0 and so leaves a
        // later start free to choose again. A port that was found is kept in `port`, and the next
        // start asks for that one.
        if (wanted == 0) port = std::max(0, http->bind_to_any_port(options.address));
        if (wanted == 0 ? port == 0 : !http->bind_to_port(options.address, wanted)) {
            throw std::runtime_error("cannot listen on " + options.address + ":" + std::to_string(wanted));
        }
        // Set only after binding, so a start that threw can be repeated, and before the thread
        // begins, because the thread uses it.
        http_ = std::move(http);
        listener_ = std::thread([this] { http_->listen_after_bind(); });
        while (!http_->is_running()) std::this_thread::sleep_for(1ms);
    }

    void stop() {
        if (!http_) return;
        // The order matters: stopping makes listen_after_bind return, the join waits for that, and
        // only then may the server that the thread was using be destroyed.
        http_->stop();
        listener_.join();
        http_.reset();
    }

    const Options options;
    GameService service;
    int port;

    // Guards `requests` and `spoilers`.
    std::mutex mutex;
    std::vector<RecordedRequest> requests;
    // Entries with the same key keep the order in which they were added, so the spoilers of one
    // endpoint are used oldest first.
    std::multimap<std::string, std::string> spoilers;

private:
    void get(const httplib::Request& request, httplib::Response& response) {
        const ApiRequest call = describe(request, "");
        // Comes before the file is looked for, so a request that ends in 404 is recorded and uses
        // up a spoiler too.
        const std::string spoiler = admit(call);
        const std::filesystem::path file = options.servedFolder / fileFor(call.endpoint);
        std::error_code error;
        // With an error code to fill, a file that cannot be examined counts as not served instead
        // of throwing.
        const bool isServed = isPublic(call.endpoint) && std::filesystem::is_regular_file(file, error);
        const auto bytes = isServed ? readFile(file) : std::nullopt;
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(*bytes, contentType(file));
        if (!spoiler.empty()) spoil(call, spoiler, response);
    }

    void post(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            // False makes the library stop reading: 65,536 bytes still pass, one more ends in
            // status 400.
            return body.size() <= kLargestBody;
        };
        if (request.is_multipart_form_data() || !read(append)) {
            response.status = 400;
            return;
        }
        const ApiRequest call = describe(request, body);
        const std::string spoiler = admit(call);
        // A slow request has had its wait in `admit` and arrives here with an empty spoiler. The
        // other ways leave the game untouched, and the refusal only serves as a body for `spoil`
        // to damage or replace.
        const bool isCarriedOut = spoiler.empty() || spoiler == "lose";
        response.set_content(isCarriedOut ? service.answer(call) : service.refusal(call, 0), kJsonType);
        if (!spoiler.empty()) spoil(call, spoiler, response);
    }

    static ApiRequest describe(const httplib::Request& request, std::string_view body) {
        // The user id comes from the address, not from the body, and is empty when the parameter
        // is absent.
        return {endpointOf(request), Form(body), request.get_param_value("vvv"),
                "http://" + request.get_header_value("Host")};
    }

    /// Notes a request, holds it up if it is to be slow, and returns how else its answer is to be spoiled.
    std::string admit(const ApiRequest& call) {
        std::unique_lock lock(mutex);
        if (options.recordRequests) {
            requests.push_back({call.endpoint, call.form.fields()});
            requests.back().fields.erase("token");
        }
        // A spoiler for this very endpoint goes before one for "*". Extracting it removes it, so
        // it affects one request.
        const std::string key = spoilers.contains(call.endpoint) ? call.endpoint : "*";
        if (!spoilers.contains(key)) return "";
        const std::string spoiler = spoilers.extract(spoilers.lower_bound(key)).mapped();
        // The wait below must not hold the lock, or every other request would wait as well.
        lock.unlock();
        if (spoiler != "slow") return spoiler;

        // A virtual clock may race ahead or stand still, so either clock ends the wait.
        const UnixTime until = service.now() + kSlowSeconds;
        const auto deadline = std::chrono::steady_clock::now() + kSlowAtMost;
        while (service.now() < until && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
        return "";
    }

    void spoil(const ApiRequest& call, const std::string& how, httplib::Response& response) {
        // A word gives 0 here, but the named ways are matched before the number is looked at.
        const auto status = static_cast<int>(parseNumber(how).value_or(0));
        if (how == "drop" || how == "lose") {
            response.body.clear();
            // One byte is promised and the provider then fails, so the library breaks off the
            // connection. The body has to be empty for the provider to be used at all.
            response.set_content_provider(1, kJsonType,
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else if (how == "garbage") {
            response.body = "<html>\xff\xfe not what was asked for";
        } else if (how == "truncate") {
            response.body.resize(response.body.size() / 2);
        } else if (status >= 400 && status < 600) {
            // 503 becomes a bare HTTP error, while a number outside 400 to 599, such as 12, goes
            // into the body of an otherwise normal answer.
            response.status = status;
            response.body.clear();
        } else {
            response.body = service.refusal(call, status);
        }
    }

    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
};

LocalServer::LocalServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Destroying a thread that has not been joined would end the whole program.
LocalServer::~LocalServer() { stop(); }

void LocalServer::start() { impl_->start(); }

void LocalServer::stop() { impl_->stop(); }

// With a free port requested, `port` is 0 until the first start has found one.
std::string LocalServer::url() const { return "http://" + impl_->options.address + ":" + std::to_string(impl_->port); }

std::string LocalServer::settingsUrl() const { return url() + "/setting/"; }

void LocalServer::setMaintenance(bool on) { impl_->service.setMaintenance(on); }

void LocalServer::announce(const std::string& key, const std::string& value) { impl_->service.announce(key, value); }

void LocalServer::spoilNext(const std::string& endpoint, const std::string& how) {
    constexpr std::string_view kWays[] = {"drop", "lose", "garbage", "truncate", "slow"};
    // Checked here so that a mistyped word fails at the call and not later on a worker thread.
    if (std::ranges::count(kWays, how) == 0 && !parseNumber(how)) {
        throw std::invalid_argument("an answer cannot be spoiled by \"" + how + "\"");
    }
    const std::scoped_lock lock(impl_->mutex);
    impl_->spoilers.emplace(endpoint, how);
}

// Gives a copy made under the lock, as worker threads may add to the list meanwhile.
std::vector<RecordedRequest> LocalServer::requests() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->requests;
}

void LocalServer::clearRequests() {
    const std::scoped_lock lock(impl_->mutex);
    impl_->requests.clear();
}

Credentials LocalServer::createReturningPlayer() { return impl_->service.createReturningPlayer(); }

void LocalServer::arrange(std::string_view line) { impl_->service.arrange(line); }

}  // namespace server
