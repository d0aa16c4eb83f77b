/*
 * Gives a test a service of its own: a new temporary folder for the database, seed 1, and a clock
 * that reads the fixture's now. The constructor creates a returning player and logs in; the token
 * from that login goes into later requests. Requests are built in post() and answered in-process,
 * and status() and ok() read its result.
 */
#include "server/ServerTest.h"

#include <cstdlib>

#include "util/Hash.h"

namespace server {
namespace {

std::filesystem::path freshFolder() {
    // mkdtemp writes the unique name over the X's, so it needs a buffer that can be changed.
    std::string pattern = testing::TempDir() + "mewlark-server-XXXXXX";
    return mkdtemp(pattern.data());
}

}  // namespace

ServerTest::ServerTest()
    : options{.servedFolder = "served",
              .database = freshFolder() / "accounts.db",
              .clock = [this] { return now; },
              .seed = 1},
      service(options),
      player(service->createReturningPlayer()) {
    login();
}

ServerTest::~ServerTest() {
    // The service goes first, so that it no longer uses the database when the folder is deleted.
    service.reset();
    std::filesystem::remove_all(options.database.parent_path());
}

Json ServerTest::post(const std::string& endpoint, const std::string& fields) {
    const Form form("version=1.0.0&device_id=test&token=" + token + "&device_type=1&" + fields);
    return Json::parse(service->answer({endpoint, form, player.userId, "http://test"}));
}

Status ServerTest::status(const std::string& endpoint, const std::string& fields) {
    return post(endpoint, fields).at("status");
}

Json ServerTest::ok(const std::string& endpoint, const std::string& fields) {
    Json answer = post(endpoint, fields);
    EXPECT_EQ(answer["status"], 0) << endpoint << ' ' << fields << ": " << answer["reason"];
    return answer;
}

Json ServerTest::login() {
    Json answer = post("auth/login", "user_id=" + player.userId + "&" + signature(settings.saltLogin, player.password));
    // An answer without a token, such as a refusal, leaves the current one in place.
    token = answer.value("token", token);
    return answer;
}

Json ServerTest::registerAs(const std::string& name) {
    Json answer = post("auth/regist",
                       "name=" + name + "&birthday=199001&" + signature(settings.saltRegist1, settings.saltRegist2));
    // The player changes on success only. The token stays the old one until login() is called.
    if (answer["status"] == 0) player = {.userId = answer["user_id"], .password = answer["password"]};
    return answer;
}

std::string ServerTest::signature(const std::string& before, const std::string& after) const {
    return "t=" + std::to_string(now) + "&h=" + Util::sha256(before + std::to_string(now) + after);
}

void ServerTest::arrange(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) service->arrange(line);
}

// Opens the database file afresh, so it sees what the service has saved, not what it holds in
// memory.
Account ServerTest::account() { return AccountStore(options.database).find(std::stoll(player.userId)).value(); }

Json ServerTest::entry(const Json& list, const char* key, Id value) {
    for (const Json& candidate : list) {
        if (candidate.at(key) == value) return candidate;
    }
    return {};
}

}  // namespace server
