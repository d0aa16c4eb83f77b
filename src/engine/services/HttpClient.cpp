/*
 * Carries out requests one at a time on a worker thread that drives a single curl handle. `send`
 * files the callbacks under a new id on the main thread and queues a job with that id. The worker
 * runs the exchange and posts progress and completion through the `Scheduler`, where the id leads
 * back to the callbacks. The worker itself never locks or reads the listener map, so the map needs
 * no mutex. The mutex guards the job queue, and `stopping_` is atomic because the transfer loop
 * reads it without the lock.
 */
#include "engine/services/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr std::size_t kProgressStepBytes = 64 * 1024;

// Curl aborts the transfer when the returned number differs from the number of bytes it handed
// over.
std::size_t appendToString(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

// The colon belongs to the prefix, so a loopback address counts only when a port follows it.
bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

/// The thread that owns the curl handles.
class HttpClient::Worker {
public:
    struct Job {
        std::uint64_t id = 0;
        HttpRequest request;
        Options options;
        bool wantsProgress = false;
    };

    // The thread starts in the body, when all the members it uses have been constructed.
    explicit Worker(std::weak_ptr<Listeners> listeners) : listeners_(std::move(listeners)) {
        thread_ = std::thread([this] { run(); });
    }

    // The flag is set under the mutex so that the worker cannot miss it between testing its
    // condition and going to sleep. The condition variable wakes an idle worker, and
    // `curl_multi_wakeup` cuts short a poll in mid-transfer. Jobs still waiting are not started.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        curl_multi_wakeup(multi_.get());
        thread_.join();
    }

    void add(Job job) {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        // A job stays in the queue while it is under way, so an empty queue also means that the
        // last completion has been posted.
        changed_.wait(lock, [this] { return jobs_.empty(); });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;

            // The reference holds while the mutex is released: `push_back` on a deque does not
            // move its elements, and only this thread removes them.
            const Job& job = jobs_.front();
            lock.unlock();
            postCompletion(job.id, exchange(job));
            lock.lock();
            // The job is removed only after its completion was posted; the other way round,
            // `waitUntilIdle` could return too early.
            jobs_.pop_front();
            changed_.notify_all();
        }
    }

    // Runs one transfer to its end or until `stopping_` is set. Any answer that arrives whole
    // keeps its status and body, a 404 included; otherwise the status stays 0.
    HttpResponse exchange(const Job& job) {
        HttpResponse response;
        configure(job, response.body);
        curl_multi_add_handle(multi_.get(), easy_.get());

        std::size_t reported = 0;
        int running = 0;
        while (!stopping_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK) {
            const std::size_t received = response.body.size();
            // Reports come at least one step apart, plus a last one for the remainder. If 150000
            // bytes arrive in pieces of 10000, the reports are 70000, 140000 and 150000.
            if (job.wantsProgress && received > reported && (received >= reported + kProgressStepBytes || !running)) {
                reported = received;
                postProgress(job.id, static_cast<std::int64_t>(received));
            }
            if (!running) break;
            // Sleeps until there is traffic, a timeout of curl's or a wake-up, and for one second
            // at most.
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }

        int remaining = 0;
        const CURLMsg* result = curl_multi_info_read(multi_.get(), &remaining);
        if (result && result->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
        } else {
            // Part of a body may have arrived before the failure, and the caller must not take it
            // for an answer.
            response.body.clear();
        }
        // The same handle is added again for the next job, so it has to leave the multi handle on
        // every path.
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return response;
    }

    // Sets every option anew: `curl_easy_reset` would leak the list of cookie files.
    void configure(const Job& job, std::string& body) {
        CURL* easy = easy_.get();
        const HttpRequest& request = job.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for its timeouts, which does not go well with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.options.connectTimeout.count()));
        // Less than one byte a second for the whole read timeout ends the transfer. A long
        // download may therefore take any time as long as bytes keep coming.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job.options.readTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToString);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        // When a reused connection dies, curl silently sends the request again: a purchase could count twice.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        // `std::exchange` lets only the first job that asks for cookies set this option, since
        // each call adds to the handle's list.
        if (job.options.cookies && !std::exchange(keepsCookies_, true)) curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(easy, CURLOPT_PROXY, isLoopback(request.url) ? "" : nullptr);

        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // Curl keeps this pointer without copying the bytes; they live in the job, which
            // outlasts the exchange. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            // A redirect is not followed after a post, so its 3xx status comes back and
            // `isSucceeded` is false.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        } else {
            // Puts the handle back to GET, as the job before may have left it on POST.
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        }
    }

    void postProgress(std::uint64_t id, std::int64_t received) {
        curl_off_t total = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Curl gives -1 for an unknown length, which becomes 0. `at` relies on the entry still
        // being there, so progress has to be posted before the completion that removes it.
        Scheduler::post([weak = listeners_, id, received, total] {
            if (const auto listeners = weak.lock()) listeners->at(id).progress(received, total < 0 ? 0 : total);
        });
    }

    void postCompletion(std::uint64_t id, HttpResponse response) {
        Scheduler::post([weak = listeners_, id, response = std::move(response)] {
            const auto listeners = weak.lock();
            if (!listeners) return;
            // The entry leaves the map before its callback runs, so the callback may call `send`,
            // and `isIdle` is already true within the last completion.
            const auto entry = listeners->extract(id);
            if (entry.mapped().completion) entry.mapped().completion(response);
        });
    }

    std::weak_ptr<Listeners> listeners_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{curl_slist_append(nullptr, "Expect:"),
                                                                         curl_slist_free_all};
    bool keepsCookies_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;  // The first one is under way.
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

// `listeners_` is declared before `worker_`, so the map exists when the worker takes its weak
// reference, and the worker is joined before the map goes.
HttpClient::HttpClient() : worker_(std::make_unique<Worker>(listeners_)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion, Progress progress) {
    // Has to be read before `progress` is moved from.
    const bool wantsProgress = static_cast<bool>(progress);
    listeners_->emplace(++lastId_, Listener{std::move(completion), std::move(progress)});
    worker_->add({lastId_, std::move(request), options_, wantsProgress});
}

void HttpClient::waitUntilIdle() { worker_->waitUntilIdle(); }

}  // namespace engine
