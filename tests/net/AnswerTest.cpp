/*
 * Checks how any server answer is judged before a call counts as completed: whether it can be
 * read, its status, the versions it names, maintenance, token and clock. The fixture's craft()
 * resets item 7 to 5, scripts one reply, sends the call and settles. The popups, the item count
 * and the completion callback then show together whether the answer was applied as a whole or not
 * at all. The versions, the token and the maintenance state outlast a single craft(), and several
 * tests build on that by sending answers in a fixed order.
 */
#include "data/player/TItem.h"
#include "engine/services/FileUtils.h"
#include "net/GoodsCreateApi.h"
#include "net/HttpRequestCommon.h"
#include "net/PlatformUtils.h"
#include "net/ScriptedServer.h"
#include "util/Settings.h"

#include <fmt/format.h>

namespace Network {
namespace {

/// Crafting stands for every call: a good answer takes item 7 from 5 to 4.
class Answers : public Online {
protected:
    // The fields come last in the object, so they must not be empty or end in a comma, or the JSON
    // would be broken.
    static std::string goodAnswerWith(const std::string& fields) {
        return R"({"items":[{"item_id":7, "item_num":4}], )" + fields + "}";
    }

    /// Tells whether the call completed.
    bool craft(const ScriptedServer::Reply& reply) {
        // Refilled for each call, so a count of 4 can only come from this answer and not from an
        // earlier one.
        fill<DataBase::TItemDao>(R"([{"item_id":7, "item_num":5}])");
        screen->popups.clear();
        server.reply("/api/goods/create/", reply);
        bool completed = false;
        // The callback refers to a local variable and stays on the shared api, so settle() has to
        // finish the call before craft() returns.
        api->completedCallback = [&] { completed = true; };
        api->sendApi(1);
        settle();
        EXPECT_FALSE(screen->isLoading);
        EXPECT_EQ(itemCount(7), completed ? 4 : 5);
        return completed;
    }

    bool craftWith(const std::string& fields) { return craft({goodAnswerWith(R"("status":0, )" + fields)}); }

    // The base class has started the game by the time these are fetched. A restart within a test
    // would drop the singletons, and both pointers would have to be fetched again.
    GoodsCreateApi* api = GoodsCreateApi::getInstance();
    PlatformUtils* device = PlatformUtils::getInstance();
};

TEST_F(Answers, ABadOneEndsInItsPopupAndChangesNothing) {
    // With 1 on record, the last case, resource 2, counts as a change. Without it, that number
    // would just be adopted.
    device->setResourceVersionNo("1");
    const std::string good = goodAnswerWith(R"("status":0)");
    // -1 stands for an answer that could not be used, whatever the cause. 4294967296 is 2^32 and
    // would become 0, a success, if cut to 32 bits; it is held at the largest int, 2147483647,
    // instead. 1e999 is too large for a double. The 100,000 open brackets would exhaust the stack
    // of a parser that recurses.
    const struct {
        ScriptedServer::Reply reply;
        std::string popup;
    } cases[] = {
        {{""}, "error -1"},
        {{"<html>\xff</html>"}, "error -1"},
        {{good.substr(0, good.size() - 1)}, "error -1"},
        {{.body = good, .isCutOff = true}, "error -1"},
        {{good, 500}, "error -1"},
        {{"[0]"}, "error -1"},
        {{std::string(100'000, '[')}, "error -1"},
        {{goodAnswerWith(R"("status":"0")")}, "error -1"},
        {{goodAnswerWith(R"("status":1e999)")}, "error -1"},
        {{goodAnswerWith(R"("status":4294967296)")}, "error 2147483647"},
        {{goodAnswerWith(R"("status":500)")}, "error 500"},
        {{goodAnswerWith(R"("status":97)")}, "error 97"},
        {{goodAnswerWith(R"("status":98)")}, "maintenance"},
        {{goodAnswerWith(R"("status":0, "app_version":"1.1.0")")}, "update"},
        {{goodAnswerWith(R"("status":0, "resource":"2")")}, "リソースの更新があります。"},
    };
    for (const auto& bad : cases) {
        // Cut to 100 characters because of the case made of 100,000 brackets.
        SCOPED_TRACE(bad.reply.body.substr(0, 100));
        EXPECT_FALSE(craft(bad.reply));
        EXPECT_EQ(screen->popups, Strings{bad.popup});
    }

    // These codes complete the call and the items are applied even where the status is not 0, so
    // the caller has to look at getResultCode().
    for (const int status : {0, 6, 81, 82, 83, 10079}) {
        EXPECT_TRUE(craft({goodAnswerWith("\"status\":" + std::to_string(status))}));
        EXPECT_EQ(api->getResultCode(), status);
    }
}

TEST_F(Answers, FieldsOfTheWrongTypeReadAsMissing) {
    device->setToken("kept");
    for (const std::string odd : {"null", "[]", "{}", "[[7]]"}) {
        // Only the field list goes through fmt, which would take the braces of the whole object
        // for placeholders.
        EXPECT_TRUE(craftWith(fmt::format(
            R"("token":{0}, "time":{0}, "version":{0}, "resource":{0}, "app_version":{0}, "server":{0})", odd)));
        EXPECT_EQ(screen->popups, Strings{});
        EXPECT_EQ(device->getToken(), "kept");
    }
}

TEST_F(Answers, WithoutAConnectionTheErrorHooksRunOnce) {
    // Nothing is expected to listen on port 1, so the connection is refused at once and the reply
    // scripted by craft() is not fetched.
    HttpRequestCommon::getInstance()->setServerUrl("http://127.0.0.1:1");
    Strings hooks;
    api->errorCallback = [&](BaseApi*, bool isRetry) { hooks.push_back(isRetry ? "retry" : "final"); };
    api->errorResultCallback = [&](const std::string& path, int status) {
        hooks.push_back(path + std::to_string(status));
    };
    EXPECT_FALSE(craft({}));
    EXPECT_FALSE(craft({}));
    // craft() clears the popups, so this one belongs to the second call, while the hooks were
    // collected over both: two failures, but each hook ran once. "goods/create-1" is the path
    // followed by the status -1.
    EXPECT_EQ(screen->popups, Strings{"error -1"});
    EXPECT_EQ(hooks, (Strings{"retry", "goods/create-1"}));
}

TEST_F(Answers, MaintenanceLastsUntilTheNextAcceptedAnswer) {
    craft({R"({"status":98, "server":{"www":"http://notice"}})"});
    // Without a "server" field, the notice address from the first answer must stay.
    craft({R"({"status":98})"});
    // Status 5 is an error of its own and no accepted answer, so it does not end the maintenance.
    craft({R"({"status":5})"});
    EXPECT_TRUE(BaseApi::isMaintenance());
    EXPECT_EQ(HttpRequestCommon::getInstance()->getWebUrl(), "http://notice");
    craftWith(R"("time":0)");
    EXPECT_FALSE(BaseApi::isMaintenance());
}

TEST_F(Answers, AppVersionsAreComparedByNumberAndOnlyAsFarAsBothGo) {
    // Compared as text, 1.10 would come before 1.9. 1.2 against 1.2.1 agrees in the two parts that
    // both have, so it counts as current.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"1.2", "1.2.1", true}, {"1.2", "1.3", false},  {"1.10", "1.9", true},
        {"2.0", "1.9", true},   {"1.2.1", "1.2", true}, {"1.9", "1.10", false},
    };
    for (const auto& [own, newest, isCurrent] : cases) {
        Util::Settings::current().appVersion = own;
        EXPECT_EQ(craftWith(R"("app_version":")" + newest + "\""), isCurrent) << own << " against " << newest;
    }
}

TEST_F(Answers, TheFirstResourceNumberIsAdoptedAndAChangeMattersOnlyPastTheTitle) {
    EXPECT_TRUE(craftWith(R"("resource":"1")"));
    // The first answer put 1 on record, so 2 is a change and stops the call while the player is
    // past the title.
    EXPECT_FALSE(craftWith(R"("resource":"2")"));
    screen->onTitle = true;
    EXPECT_TRUE(craftWith(R"("resource":"3")"));
    user()->setUserId("");
    EXPECT_TRUE(craftWith(R"("resource":"4")"));
    // 3 was adopted on the title. 4 was let through because there is no user id, but it was not
    // recorded.
    EXPECT_EQ(device->getResourceVersionNo(), "3");
}

TEST_F(Answers, TheClockOffsetFollowsTheTimeAndSurvivesItsAbsence) {
    // The offset is the device's time minus the server's: kStart - (kStart - 90) = 90.
    craftWith("\"time\":" + std::to_string(kStart - 90));
    craftWith(R"("token":"")");
    EXPECT_EQ(device->getDefServerTime(), 90);
    // A time of 0 resets the offset; taken as a real time, it would give kStart.
    craftWith(R"("time":0)");
    EXPECT_EQ(device->getDefServerTime(), 0);
}

TEST_F(Answers, ACannedOneIsAppliedAtOnceButLeavesTheTokenAlone) {
    int completions = 0;
    api->completedCallback = [&] { ++completions; };
    device->setToken("real");
    for (const std::string& canned : {std::string("{}"), goodAnswerWith(R"("token":"canned")")}) {
        // There is no settle() in this test: a canned answer must have taken effect by the time
        // sendTutorialApi() returns.
        engine::FileUtils::write(folder / "Tutorial/PresentCreate.data", canned);
        api->sendTutorialApi();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(itemCount(7), 4);
    EXPECT_EQ(device->getToken(), "real");
    EXPECT_FALSE(screen->isLoading);
}

}  // namespace
}  // namespace Network
