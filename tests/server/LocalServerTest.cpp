/*
 * Drives a LocalServer over real HTTP. The fixture starts it, the helpers send one request with a
 * fresh httplib client to the address the server reports, and the tests compare the status, the
 * body or the recorded request. Maintenance, spoiled answers and stopping are switched on the
 * server object itself between requests. The served folder is given as a relative path, so the
 * tests must run where it can be found.
 */
#include "server/LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "server/Text.h"

namespace server {
namespace {

class OverHttp : public testing::Test {
protected:
    OverHttp() { server.start(); }

    httplib::Result get(const std::string& path) { return httplib::Client(server.url()).Get(path); }
    httplib::Result post(const std::string& path, const std::string& body = "") {
        return httplib::Client(server.url()).Post(path, "version=1.0.0&" + body, "application/x-www-form-urlencoded");
    }
    // A Result is false when no HTTP answer came; testing that first keeps says() from reading a
    // missing body.
    static bool says(const httplib::Result& result, const std::string& part) {
        return result && result->body.find(part) != std::string::npos;
    }

    LocalServer server{{.servedFolder = "served", .recordRequests = true}};
};

TEST_F(OverHttp, ServesOnlyWhatIsPublic) {
    for (const std::string path : {"version.json", "m/item_master.bin"}) {
        EXPECT_EQ(get("/" + path + "?1")->body, readFile("served/" + path)) << path;
    }
    // Besides private files, these try a doubled slash, dot segments, plain and encoded, an
    // encoded zero byte, a folder and the root.
    for (const char* path : {"/master/item_master.csv", "//server/start_kit.csv", "/./server/start_kit.csv",
                             "/m/../master/item_master.csv", "/%2e%2e/settings.json", "/version.json%00", "/m", "/"}) {
        EXPECT_EQ(get(path)->status, 404) << path;
    }
}

TEST_F(OverHttp, HasThePagesWhoseAddressesAreBuiltIntoTheGame) {
    EXPECT_EQ(get("/contact/inquiry/123456")->body, readFile("served/web/contact.html"));
    EXPECT_EQ(get("/contact/inquiry/")->body, readFile("served/web/contact.html"));
    EXPECT_EQ(get("/serialcode/top/123456")->body, readFile("served/web/serialcode.html"));
    EXPECT_EQ(get("/maintenance/maintenance.html")->body, readFile("served/web/maintenance.html"));
}

TEST_F(OverHttp, AcceptsASignatureWorkedOutElsewhere) {
    // printf kinako1700000000ohagi2 | sha256sum
    const std::string digest = "ed8754b73b93237549c8283db8fd3bb02301fc8525a714aaf0b0e388113050b3";
    EXPECT_TRUE(
        says(post("/auth/regist/?vvv=", "name=たま&birthday=199001&t=1700000000&h=" + digest), R"("user_id":")"));
}

TEST_F(OverHttp, RecordsFieldsAsSentWithoutTheToken) {
    // The name is percent-decoded, with the unfinished %2 left as it stands, while the receipt
    // keeps its plus sign, %41 and line break as sent.
    post("/user/name/?vvv=1", "token=secret&name=a%26b%2&receipt=x+%41=\n");
    const std::map<std::string, std::string> fields = {
        {"version", "1.0.0"}, {"name", "a&b%2"}, {"receipt", "x+%41=\n"}};
    EXPECT_EQ(server.requests().at(0).endpoint, "user/name");
    EXPECT_EQ(server.requests().at(0).fields, fields);
}

TEST_F(OverHttp, MaintenanceSparesTheSettings) {
    server.setMaintenance(true);
    EXPECT_TRUE(says(post("/option/maintenance/"), R"("status":98)"));
    EXPECT_TRUE(says(post("/setting/"), R"("status":0)"));
    EXPECT_TRUE(says(post("/setting/"), R"("api":")" + server.url() + '"'));
}

TEST_F(OverHttp, SpoilsOneAnswerEachInOrder) {
    // The spoilings queue up and one request uses up one of them, so the sixth is answered
    // normally.
    for (const char* how : {"drop", "garbage", "truncate", "500", "97"}) server.spoilNext("setting", how);
    EXPECT_FALSE(post("/setting/"));
    EXPECT_FALSE(says(post("/setting/"), "{"));
    EXPECT_FALSE(post("/setting/")->body.ends_with('}'));
    EXPECT_EQ(post("/setting/")->status, 500);
    EXPECT_TRUE(says(post("/setting/"), R"("status":97)"));
    EXPECT_TRUE(says(post("/setting/"), R"("status":0)"));
    EXPECT_THROW(server.spoilNext("setting", "badly"), std::invalid_argument);
}

TEST_F(OverHttp, HoldsItsPortAloneAndComesBackOnIt) {
    const std::string url = server.url();
    // The rival is given the port found after the last colon of the url. Constructing it does not
    // throw; the taken port shows in start().
    LocalServer rival({.servedFolder = "served", .port = std::stoi(url.substr(url.rfind(':') + 1))});
    EXPECT_THROW(rival.start(), std::runtime_error);
    server.stop();
    EXPECT_FALSE(get("/version.json"));
    server.start();
    EXPECT_EQ(server.url(), url);
    EXPECT_TRUE(get("/version.json"));
}

TEST_F(OverHttp, RefusesArrangementsThatMakeNoSense) {
    server.createReturningPlayer();
    // These fail in different ways: no word, an unknown word, a missing count, a count that is no
    // number, and well-formed numbers that are still refused.
    for (const char* line : {"", "dance", "item 101", "item 101 many", "item 7 1", "hearts 8 1"}) {
        EXPECT_THROW(server.arrange(line), std::invalid_argument) << line;
    }
}

}  // namespace
}  // namespace server
