#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/services/HttpClient.h"

#include <string>

namespace Network {

/// Raw requests, outside the one-at-a-time rule and without the device fields. Answers reach only a living owner.
class ConnectManager : public engine::Singleton<ConnectManager> {
public:
    using Completion = engine::HttpClient::Completion;

    void request(const std::string& url, const std::string& body, Completion completion, const engine::Ref* owner) {
        send(engine::HttpRequest::post(url, body), std::move(completion), owner);
    }
    void request(const std::string& url, Completion completion, const engine::Ref* owner) {
        send(engine::HttpRequest::get(url), std::move(completion), owner);
    }

private:
    static void send(engine::HttpRequest request, Completion completion, const engine::Ref* owner) {
        engine::HttpClient::getInstance()->send(std::move(request), engine::whileAlive(owner, std::move(completion)));
    }
};

}  // namespace Network
