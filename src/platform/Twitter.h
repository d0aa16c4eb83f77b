#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace Share {

struct TwitterConfig {
    std::string consumerKey;
    std::string consumerSecret;
    std::string authorizeUrl;
};

struct TwitterAccount {
    std::string name;
    std::int64_t userId = 0;
    std::string screenName;
};

enum class AuthorizeResultCode { Success, Failure };

/// Posts a photo to Twitter. The Java side signs in, and confirms a post with the game's message popup.
class Twitter {
public:
    using AuthorizeCallback = engine::Callback<void(AuthorizeResultCode, const std::vector<TwitterAccount>&)>;
    using ResultCallback = engine::Callback<void(int result)>;

    static void initialize(std::unique_ptr<const TwitterConfig> config);
    /// Null before `initialize`.
    static const TwitterConfig* getConfig();

    /// Signs in on a thread of its own, since the Java side blocks meanwhile.
    static void authorize();
    static bool getAuthorized();
    static AuthorizeCallback getAuthorizeCallback();
    static void setAuthorizeCallback(AuthorizeCallback callback);

    static void requestPostImage(const std::string& text, const std::string& imagePath);
    /// The same as `requestPostImage`: the Java side knows the account and reports the result itself.
    static void sendMessageWithImageByImagePath(const std::string& account, const std::string& message,
                                                const std::string& imagePath, const ResultCallback& callback);
    /// Does nothing: the Java side offers no general requests.
    static void request(const std::string& url, const std::string& method, const std::string& text,
                        const std::map<std::string, std::string>& parameters, const ResultCallback& callback);
};

}  // namespace Share
