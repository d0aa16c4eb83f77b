/*
 * Answers real HTTP requests on a local port with replies set by path, and records what was asked.
 * The constructor binds the port and listens on a separate thread, and the handler records and
 * answers under one mutex. The test's thread takes that mutex too, to set replies and to collect
 * requests. Online points the game's three base URLs at such a server and fills in a player.
 */
#include "net/ScriptedServer.h"

#include "data/master/MConstant.h"
#include "data/player/TItem.h"
#include "net/HttpRequestCommon.h"

#include <httplib.h>

#include <mutex>
#include <thread>

struct ScriptedServer::Impl {
    void handle(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        requests.push_back({request.target, request.body, request.get_header_value("Cookie")});
        // The reply is looked up by the path without its query, while the recorded target keeps
        // the query.
        const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{R"({"status":0})"};
        response.status = reply.status;
        response.set_header("Set-Cookie", "visit=1; Path=/");
        if (!reply.isCutOff) return response.set_content(reply.body, "text/plain");

        // Twice the body's size is announced, 20 bytes for a body of 10, and returning false after
        // the real bytes ends the connection there. The reply is captured by copy because the
        // provider runs after this method has returned.
        response.set_content_provider(reply.body.size() * 2, "text/plain",
                                      [reply](auto, auto, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size());
                                          return false;
                                      });
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

ScriptedServer::ScriptedServer() : impl_(std::make_unique<Impl>()) {
    const auto handler = [this](const auto& request, auto& response) { impl_->handle(request, response); };
    impl_->http.Get(".*", handler);
    // Post has another overload that a generic lambda would fit too, so the handler's type is
    // spelled out.
    impl_->http.Post(".*", httplib::Server::Handler(handler));
    // Binding comes before the thread starts, so url() has its port once the constructor is done.
    impl_->port = impl_->http.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
    while (!impl_->http.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // The listening thread returns only once the server is stopped, so join() has to come second.
    impl_->http.stop();
    impl_->thread.join();
}

std::string ScriptedServer::url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void ScriptedServer::reply(const std::string& path, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->replies[path] = std::move(reply);
}

std::vector<ScriptedServer::Request> ScriptedServer::takeRequests() {
    std::lock_guard lock(impl_->mutex);
    return std::exchange(impl_->requests, {});
}

// Whoever holds the lock must not call reply or takeRequests on the same thread, since both lock
// this mutex.
std::unique_lock<std::mutex> ScriptedServer::hold() { return std::unique_lock(impl_->mutex); }

// This empties the list for takeRequests as well.
Strings ScriptedServer::takeTargets() {
    Strings targets;
    for (const Request& request : takeRequests()) targets.push_back(request.target);
    return targets;
}

Online::Online() {
    connect();
    fill<DataBase::MConstantDao>(R"([
        {"key":"currency.coin", "type":1, "value":"1"},
        {"key":"currency.foxtail", "type":1, "value":"2"},
        {"key":"local.push.food", "type":2, "value":"##CHAR_NAME## is hungry"},
        {"key":"local.push.quest", "type":2, "value":"##CHAR_NAME## came home"},
        {"key":"local.push.arrival.char", "type":2, "value":"##CHAR_NAME## is here"}])");
    user()->setUserId("42");
    user()->setTutorialCheckPoint(-1);
}

void Online::connect() {
    auto* transport = Network::HttpRequestCommon::getInstance();
    transport->setServerUrl(server.url() + "/api");
    transport->setWebUrl(server.url() + "/www");
    transport->setResurceUrl(server.url() + "/static");
}

int Online::itemCount(Id itemId) { return DataBase::TItemDao::getInstance()->selectById(itemId).item_num; }
