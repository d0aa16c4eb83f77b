/*
 * Checks that answers which carry a status but no data leave the game as it was. The fixture fills
 * the player's tables, then makes a few calls with full answers so that the API singletons hold
 * data that could be lost. A snapshot of strings, taken before and after each bare answer, shows
 * whether anything moved. Two further tests cover visits that outlive their API object, and the
 * transfer id, which is kept in UserDefault and changes only with certain answers.
 */
#include "data/master/MFood.h"
#include "data/player/TCharacter.h"
#include "data/player/TCostume.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TGrow.h"
#include "data/player/TItem.h"
#include "data/player/TMessage.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"
#include "engine/services/UserDefault.h"
#include "net/CatApi.h"
#include "net/FoodCreateApi.h"
#include "net/GachaListApi.h"
#include "net/GachaPlayApi.h"
#include "net/HarvestApi.h"
#include "net/HomeApi.h"
#include "net/HttpRequestCommon.h"
#include "net/MissionApi.h"
#include "net/OptionApi.h"
#include "net/PresentBoxApi.h"
#include "net/PurchaseInfoApi.h"
#include "net/QuestApi.h"
#include "net/SaleApi.h"
#include "net/ScriptedServer.h"
#include "net/ShopApi.h"
#include "net/StoredKeys.h"
#include "net/TakeOverApi.h"
#include "net/TitleApi.h"
#include "util/Settings.h"

#include <fmt/format.h>

#include <functional>

namespace Network {
namespace {

using namespace DataBase;
using engine::UserDefault;

// A missing key reads as "none", so a removed id can be told from an empty one.
std::string storedTransferId() { return UserDefault::getInstance()->getStringForKey(kTransferIdKey, "none"); }

using Done = std::function<void()>;

/// Sends a request through the API object, whose completion then runs `done`.
template <class Api, class Send>
std::function<void(const Done&)> calling(Send send) {
    // The request is kept as a closure, so one table can hold calls to different API classes. The
    // singleton is fetched when the closure runs, not when the table is built.
    return [send](const Done& done) {
        Api& api = *Api::getInstance();
        // The completions pass different arguments from one API to the next. The generic lambda
        // accepts and drops them all. The callback stays on the singleton until the next one
        // replaces it.
        api.completedCallback = [done](auto...) { done(); };
        send(api);
    };
}

/// A player in the middle of the game, whose every call is answered with an accepted status and nothing else.
class StatusOnly : public Online {
protected:
    // Tables come first, then the answers that fill the API singletons. Every group of the
    // snapshot should start from something other than its empty value where it can, or a bare
    // answer that wiped it would go unnoticed.
    StatusOnly() {
        fill<TItemDao>(R"([{"item_id":1, "item_num":30}, {"item_id":2, "item_num":40}, {"item_id":7, "item_num":5}])");
        fill<TFoodDao>(R"([{"food_id":5, "food_num":2}])");
        fill<TPresentDao>(R"([{"present_id":3, "present_num":1}])");
        fill<TEquipDao>(R"([{"serial_id":1, "equip_id":40}])");
        fill<TCharacterDao>(R"([{"char_id":1, "level":3}])");
        fill<TMissionDao>(R"([{"mission_id":9, "status":1}])");
        fill<TStoryDao>(R"([{"story_id":4}])");
        fill<TMessageDao>(R"([{"message_id":6}])");
        fill<TCostumeDao>(R"([{"costume_id":8}])");
        fill<MFoodDao>(R"([{"food_id":5, "duration":600}])");
        user()->updateUserData();
        user()->setFavoriteCharId(1);
        storeTransferId("T1");
        // The settings request does not go through the three base URLs, so it needs its own
        // pointer to the scripted server.
        Util::Settings::current().settingsUrl = server.url() + "/setting/";

        // The answer has to be in place before the request goes out, and settle() lets the
        // exchange finish before the next one starts.
        const auto call = [&](const std::string& endpoint, const std::string& json, const std::function<void()>& send) {
            answer(endpoint, json);
            send();
            settle();
        };
        // The doubled braces are fmt's escapes for single ones. {0} and {1} are each used twice,
        // so the visitor and the food share one span of 600, equal to the duration in the MFood
        // row above.
        call("home/index",
             fmt::format(R"({{"status":0, "garden_id":3, "news_at":500, "grows":[{{"grow_id":1}}],
                 "appears":[{{"char_id":1, "start_at":{0}, "end_at":{1}}}],
                 "food":{{"food_id":5, "start_at":{0}, "end_at":{1}}}}})",
                         kStart, kStart + 600),
             [] { HomeApi::getInstance()->sendApi(); });
        call("gacha/list",
             R"({"status":0, "gachas":[{"gacha_id":1, "gacha_type":1, "payment":[{"type":1, "play":1}]}]})",
             [] { GachaListApi::getInstance()->sendApi(); });
        call("mailbox/list", R"({"status":0, "inbox":[{}, {}], "history":[{}]})",
             [] { PresentBoxApi::getInstance()->sendListApi(); });
        call("payment/coin", R"({"status":0, "pay":5, "free":25})", [] { PurchaseInfoApi::getInstance()->sendApi(); });
        call("quest/list", R"({"status":0, "quests":[{"team_id":1}], "areas":[{}]})",
             [] { QuestApi::getInstance()->sendQuestList(); });
        // This is set after the gacha list has been answered, so the snapshot starts from a known
        // play time of 0.
        UserDefault::getInstance()->setDoubleForKey(kFreeGachaPlayTimeKey, 0);
        // The test compares the whole popup list after its first call, so anything shown during
        // the setup has to go.
        screen->popups.clear();
    }

    /// All that an answer may change and a screen then shows.
    Strings state() const {
        const auto* transport = HttpRequestCommon::getInstance();
        const auto* home = HomeApi::getInstance();
        const auto* gachas = GachaListApi::getInstance();
        const auto* box = PresentBoxApi::getInstance();
        const auto* coins = PurchaseInfoApi::getInstance();
        // Each string covers one area, so a failed comparison prints the area that moved. Lists
        // and tables enter by their size only: a lost or an added row shows, but a changed field
        // within a row does not.
        return {
            fmt::format("rows {} {} {} {} {} {} {} {} {} {}", TItemDao::getInstance()->selectAll().size(),
                        TFoodDao::getInstance()->selectAll().size(), TPresentDao::getInstance()->selectAll().size(),
                        TEquipDao::getInstance()->selectAll().size(), TCharacterDao::getInstance()->selectAll().size(),
                        TGrowDao::getInstance()->selectAll().size(), TMissionDao::getInstance()->selectAll().size(),
                        TStoryDao::getInstance()->selectAll().size(), TMessageDao::getInstance()->selectAll().size(),
                        TCostumeDao::getInstance()->selectAll().size()),
            fmt::format("user {}K {}J checkpoint {} favourite {}", user()->getTollCoin(), user()->getFreeCoin(),
                        user()->getTutorialCheckPoint(), user()->getFavoriteCharId()),
            fmt::format("garden {} news {} visitors {} food {} used {}", home->getGardenId(), home->getNewsAt(),
                        CatApi::getInstance()->getCharDispDataList().size(), screen->food.food_id,
                        CatApi::getInstance()->getUseFood()),
            fmt::format("gachas {} free at {} drawn {}", gachas->getGachaList().size(), gachas->getDayFreeIndex(),
                        UserDefault::getInstance()->getDoubleForKey(kFreeGachaPlayTimeKey)),
            fmt::format("box {} {} count {}", box->getResponseList().size(), box->getResponseHistory().size(),
                        box->getPresentBoxCount()),
            fmt::format("bought {}K given {}K", coins->getResponseBuyCoin(), coins->getResponseFreeCoin()),
            fmt::format("teams {} areas {}", QuestApi::getInstance()->getQuests().size(),
                        QuestApi::getInstance()->getAreas().size()),
            "transfer id " + storedTransferId(),
            fmt::format("servers {} {} {}", transport->getServerUrl(), transport->getWebUrl(),
                        transport->getResurceUrl()),
            fmt::format("notifications {}", phone->callsOf("showLocalNotification").size()),
        };
    }
};

// Five rounds, one for each status, go through the same twenty calls on one fixture, without a
// reset in between. A call therefore also meets whatever the calls before it have left behind.
TEST_F(StatusOnly, AnAnswerOfItsStatusAloneChangesNothingThatItDoesNotCarry) {
    // The path is the key under which the scripted server looks for the reply, so it has to match
    // the endpoint that the closure calls, with its slashes. With a wrong path, the request would
    // get the server's default success instead.
    const struct {
        std::string path;
        std::function<void(const Done&)> send;
        bool completes = true;
    } calls[] = {
        {"/api/auth/login/", calling<TitleApi>([](TitleApi& api) { api.authLogin(); })},
        {"/api/home/index/", calling<HomeApi>([](HomeApi& api) { api.sendApi(); })},
        {"/api/garden/food/", calling<CatApi>([](CatApi& api) {
             // Food 5 is the one the player holds, two of it, so a use of the food would have
             // something to act on.
             api.setFoodId(5);
             api.gardenFood();
         })},
        {"/api/stroke/add/", calling<CatApi>([](CatApi& api) {
             api.setCharId(1);
             api.sendStrokeAdd();
         })},
        // The one call that the Parts do not let complete without what it is about.
        {"/api/garden/harvest/",
         calling<HarvestApi>([](HarvestApi& api) { api.sendApi(1, HarvestApi::UseCoinType::None); }), false},
        {"/api/quest/list/", calling<QuestApi>([](QuestApi& api) { api.sendQuestList(); })},
        {"/api/quest/complete/", calling<QuestApi>([](QuestApi& api) {
             api.setIsQuick(true);
             api.sendQuestComplete();
         })},
        {"/api/mission/list/", calling<MissionApi>([](MissionApi& api) { api.sendMissionList(); })},
        {"/api/mission/complete/", calling<MissionApi>([](MissionApi& api) { api.sendMissionComplete(); })},
        {"/api/gacha/list/", calling<GachaListApi>([](GachaListApi& api) { api.sendApi(); })},
        {"/api/gacha/play/",
         calling<GachaPlayApi>([](GachaPlayApi& api) { api.sendApi(1, GachaPayment::kDayFree, 1); })},
        {"/api/mailbox/list/", calling<PresentBoxApi>([](PresentBoxApi& api) { api.sendListApi(); })},
        {"/api/mailbox/receive/", calling<PresentBoxApi>([](PresentBoxApi& api) { api.sendReciveApi("11"); })},
        {"/api/payment/coin/", calling<PurchaseInfoApi>([](PurchaseInfoApi& api) { api.sendApi(); })},
        {"/api/shop/buy/", calling<ShopApi>([](ShopApi& api) { api.shopBuy(); })},
        {"/api/food/create/", calling<FoodCreateApi>([](FoodCreateApi& api) { api.sendApi(5); })},
        {"/api/atelier/sale/",
         calling<SaleApi>([](SaleApi& api) { api.sendApi(SaleApi::SaleType::Equip, {Value(1)}); })},
        {"/api/option/getid/", calling<OptionApi>([](OptionApi& api) { api.sendTransfer(); })},
        {"/api/option/transfer/", calling<TakeOverApi>([](TakeOverApi& api) { api.sendApi("T9"); })},
        // Last, since without the servers nothing else would be asked.
        {"/setting/", calling<TitleApi>([](TitleApi& api) { api.getServerUrl(true); })},
    };

    // The snapshot is taken once, not before each call. A change made by one call would thus fail
    // every later comparison too, unless something undid it, and the first failing trace names the
    // cause.
    const Strings before = state();
    for (const int status : {6, 81, 82, 83, 10079}) {
        for (const auto& call : calls) {
            SCOPED_TRACE(fmt::format("{} answered with status {}", call.path, status));
            // The reply replaces the path's standing one, including the full answers from the
            // fixture. For status 81 the body is {"status":81}.
            server.reply(call.path, {fmt::format(R"({{"status":{}}})", status)});
            // The callback refers to this local, so the completion has to run within settle(),
            // before the iteration ends.
            bool completed = false;
            call.send([&] { completed = true; });
            settle();
            EXPECT_EQ(completed, call.completes);
            // A call that completes must do so silently. The harvest, the one entry with completes
            // set to false, must end in its popup instead.
            EXPECT_EQ(screen->popups, call.completes ? Strings{} : Strings{"error to home"});
            // Without this, the harvest's popup would count against the next call.
            screen->popups.clear();
            EXPECT_EQ(state(), before);
        }
    }
    // The bare answers to option/getid had no id in them, so the API object must offer none,
    // although the stored "T1" is still there.
    EXPECT_TRUE(OptionApi::getInstance()->getTransferId().empty()) << "nothing to announce";
}

// The fixture's home answer brought one visitor. CatApi is then destroyed, so the visit that is
// expected afterwards cannot come from that object, and the new answer has no visitors in it
// either.
TEST_F(StatusOnly, AHomeOfItsStatusAloneKeepsTheVisitsWhenTheHomeWasLeftBefore) {
    CatApi::destroyInstance();
    answer("home/index", R"({"status":81})");
    HomeApi::getInstance()->sendApi();
    settle();
    EXPECT_EQ(CatApi::getInstance()->getAppear().size(), 1u);
    EXPECT_EQ(CatApi::getInstance()->getCharDispDataList().size(), 1u);
}

// The cases run in order against one store, so each expected stored id builds on the case before.
// "T2" is issued and stored. The next three answers issue nothing and leave "T2" stored, even the
// one that names "T3", because its status is 6. "T4" then replaces it.
TEST_F(StatusOnly, OnlyASuccessWithAnIdIssuesATransferId) {
    auto* options = OptionApi::getInstance();
    // Each case gives the answer, the id that the API object then offers, and the id that is then
    // stored.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"status":0, "transfer_id":"T2"})", "T2", "T2"}, {R"({"status":0})", "", "T2"},
        {R"({"status":0, "transfer_id":""})", "", "T2"},     {R"({"status":6, "transfer_id":"T3"})", "", "T2"},
        {R"({"status":0, "transfer_id":"T4"})", "T4", "T4"},
    };
    for (const auto& [json, issued, stored] : cases) {
        SCOPED_TRACE(json);
        answer("option/getid", json);
        options->sendTransfer();
        settle();
        EXPECT_EQ(options->getTransferId(), issued);
        EXPECT_EQ(storedTransferId(), stored);
    }

    // A takeover changes the account on this device, and the id stored for the previous one must
    // go with it. "none" is what storedTransferId reads when there is no value.
    answer("option/transfer", R"({"status":0, "user_id":"9", "password":"p"})");
    TakeOverApi::getInstance()->sendApi("T4");
    settle();
    EXPECT_EQ(storedTransferId(), "none") << "the old account's id is gone";
}

}  // namespace
}  // namespace Network
