#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/Settings.h"

namespace server {

/// How a server is set up; only the served folder has no usable default.
struct Options {
    /// What the asset build lays in `served/`.
    std::filesystem::path servedFolder;
    /// Made when missing.
    std::filesystem::path database = ":memory:";
    Util::Settings settings = Util::Settings::sample();

    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;

    /// Unix seconds; called on the server's threads. The system clock when empty.
    std::function<std::int64_t()> clock;
    /// Makes every roll repeatable, and so every password guessable: for tests only.
    std::optional<std::uint64_t> seed;
    /// Whether `LocalServer::requests` is kept.
    bool recordRequests = false;
};

/// A request as the server received it, without its token.
struct RecordedRequest {
    /// The path without its outer slashes: "garden/harvest", "setting", "m/item_master.bin".
    std::string endpoint;
    std::map<std::string, std::string> fields;
};

/// What a device must have saved to log in to an account.
struct Credentials {
    std::string userId;
    std::string password;
    std::string name;
    std::string birthday;
    std::string transferId;
};

/// The game server, on threads of its own; every operation may be called while requests are coming in.
class LocalServer {
public:
    /// Throws when the database cannot be opened or nothing has been built into the served folder.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// Returns once requests are accepted, after a `stop` on the same port again. Throws when the port is taken.
    void start();
    void stop();

    /// "http://address:port", once started.
    std::string url() const;
    /// The value for `Util::Settings::settingsUrl`.
    std::string settingsUrl() const;

    void setMaintenance(bool on);
    /// Makes every answer claim this "app_version", "version" or "resource"; an empty value ends that.
    void announce(const std::string& key, const std::string& value);

    /// Spoils one coming answer of an endpoint or file, or with "*" of any. `how` is "drop", "lose", "garbage",
    /// "truncate", "slow", an HTTP status (400 to 599) or any other number as the answer's "status". Only a slow
    /// request is carried out, and one whose answer is lost. Throws `std::invalid_argument` for anything else.
    void spoilNext(const std::string& endpoint, const std::string& how);

    /// Oldest first.
    std::vector<RecordedRequest> requests() const;
    void clearRequests();

    /// Makes a well-stocked account that has finished the tutorial and has had today's login bonus.
    Credentials createReturningPlayer();
    /// Changes the account that was last made or logged in to, by a line such as "item 10002 0"; docs/server.md lists
    /// them. Throws `std::invalid_argument` when the line makes no sense.
    void arrange(std::string_view line);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
