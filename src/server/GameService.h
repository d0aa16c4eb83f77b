#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/AccountStore.h"
#include "server/Form.h"
#include "server/LocalServer.h"
#include "server/Player.h"

namespace server {

/// A call of the API, with HTTP taken off.
struct ApiRequest {
    std::string endpoint;
    Form form;
    std::string userId;
    /// The scheme and host by which the caller reached the server.
    std::string baseUrl;
};

/// The game's rules behind the API: one request at a time, each in one transaction.
class GameService {
public:
    explicit GameService(const Options& options);

    /// The answer's JSON text, whatever goes wrong.
    std::string answer(const ApiRequest& request);
    /// The answer that a request gets when it is turned away with this status.
    std::string refusal(const ApiRequest& request, int status);
    UnixTime now() const;

    void setMaintenance(bool on);
    void announce(const std::string& key, const std::string& value);
    Credentials createReturningPlayer();
    void arrange(std::string_view line);

private:
    class Reply;

    void followContent();
    void carryOut(const ApiRequest& request, Reply& reply);
    Account authenticate(const ApiRequest& request);

    const Options options_;
    std::mutex mutex_;
    AccountStore store_;
    Masters masters_;
    Dice dice_;
    std::string masterVersion_;
    std::string resourceVersion_;
    std::map<std::string, std::string> announced_;
    bool maintenance_ = false;
    Id latestAccount_ = 0;
};

}  // namespace server
