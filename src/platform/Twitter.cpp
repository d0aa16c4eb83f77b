/*
 * Forwards sign-in and photo posts to the Java Twitter class, and keeps the configuration and the
 * sign-in callback in one singleton behind static methods. Nothing here runs that callback; it is
 * stored for whoever fetches it with `getAuthorizeCallback`.
 */
#include "platform/Twitter.h"

#include <thread>

#include "engine/base/Singleton.h"
#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kTwitter;

namespace Share {
namespace {

struct TwitterState : engine::Singleton<TwitterState> {
    std::unique_ptr<const TwitterConfig> config;
    Twitter::AuthorizeCallback authorizeCallback;
};

}  // namespace

void Twitter::initialize(std::unique_ptr<const TwitterConfig> config) {
    // Replacing the configuration destroys the previous one, so a pointer obtained earlier from
    // `getConfig` must not be used after this.
    TwitterState::getInstance()->config = std::move(config);
}

const TwitterConfig* Twitter::getConfig() { return TwitterState::getInstance()->config.get(); }

void Twitter::authorize() {
    // The thread holds the runtime itself, so it may outlive everything else.
    if (const auto runtime = Java::getInstance()->getRuntime()) {
        // The thread is detached, so nobody can wait for it or learn here how the sign-in went.
        // Without a runtime no thread is started.
        std::thread([runtime] { runtime->callStatic({kTwitter, "authorize"}); }).detach();
    }
}

bool Twitter::getAuthorized() { return Java::ask<bool>(kTwitter, "getAuthorized").value_or(false); }

Twitter::AuthorizeCallback Twitter::getAuthorizeCallback() { return TwitterState::getInstance()->authorizeCallback; }

void Twitter::setAuthorizeCallback(AuthorizeCallback callback) {
    TwitterState::getInstance()->authorizeCallback = std::move(callback);
}

void Twitter::requestPostImage(const std::string& text, const std::string& imagePath) {
    // Java takes the path first and the text second, the reverse of this method's parameters.
    Java::call(kTwitter, "request", imagePath, text);
}

void Twitter::sendMessageWithImageByImagePath(const std::string&, const std::string& message,
                                              const std::string& imagePath, const ResultCallback&) {
    // The account and the callback are dropped, so a caller must not wait for `ResultCallback`.
    requestPostImage(message, imagePath);
}

void Twitter::request(const std::string&, const std::string&, const std::string&,
                      const std::map<std::string, std::string>&, const ResultCallback&) {}

}  // namespace Share
