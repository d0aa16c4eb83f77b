#pragma once

#include <gtest/gtest.h>

#include "server/GameService.h"
#include "server/Json.h"

namespace server {

constexpr Id kFreeCoin = 10001;
constexpr Id kPaidCoin = 10002;

/// The rules without HTTP, on the sample content, with the returning player logged in on a Wednesday at noon.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    Json post(const std::string& endpoint, const std::string& fields = "");
    Status status(const std::string& endpoint, const std::string& fields = "");
    /// The answer of a request that must succeed.
    Json ok(const std::string& endpoint, const std::string& fields = "");
    Json login();
    Json registerAs(const std::string& name);
    /// The fields "t" and "h".
    std::string signature(const std::string& before, const std::string& after) const;

    void arrange(std::initializer_list<std::string_view> lines);
    /// As the database has it.
    Account account();
    Count item(Id id) { return account().items[id]; }
    /// The entry of a list with that value under that key, or null.
    static Json entry(const Json& list, const char* key, Id value);

    UnixTime now = *parseLocalTime("2026-04-01 12:00:00");
    const Options options;
    const Util::Settings& settings = options.settings;
    const Masters masters{options.servedFolder};
    std::optional<GameService> service;
    Credentials player;
    std::string token;
};

}  // namespace server
