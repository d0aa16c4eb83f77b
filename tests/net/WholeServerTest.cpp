/*
 * Plays the game's API objects against a real local server and compares both sides after each
 * step. The game's tables and the server's account are each turned into a set of text lines, and
 * the difference must be empty. A tour takes the player from sign-up to dressing a cat, using play
 * for calls that change the account and ask for calls that can be repeated. Both first put the
 * call through the failures that the test has chosen. The tests run the same tour with no
 * failures, with calls that the server turns away, and with answers that are lost on the way.
 */
#include "data/DataManager.h"
#include "data/player/TCostume.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TGrow.h"
#include "data/player/TItem.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"
#include "net/AppVersionApi.h"
#include "net/CatApi.h"
#include "net/CatListApi.h"
#include "net/Device.h"
#include "net/EquipFavoriteApi.h"
#include "net/EquipReinforceApi.h"
#include "net/FoodCreateApi.h"
#include "net/GachaListApi.h"
#include "net/GachaPlayApi.h"
#include "net/GoodsCreateApi.h"
#include "net/HarvestApi.h"
#include "net/HomeApi.h"
#include "net/InitNaviApi.h"
#include "net/MissionApi.h"
#include "net/OptionApi.h"
#include "net/PlatformUtils.h"
#include "net/PresentBoxApi.h"
#include "net/PurchaseInfoApi.h"
#include "net/QuestApi.h"
#include "net/SaleApi.h"
#include "net/ShopApi.h"
#include "net/StoryApi.h"
#include "net/TakeOverApi.h"
#include "net/TitleApi.h"
#include "net/TutorialApi.h"
#include "server/AccountStore.h"
#include "server/LocalServer.h"
#include "server/SampleStore.h"

#include <fmt/format.h>

#include <set>
#include <span>

namespace Network {
namespace {

using namespace DataBase;

/// What a player has, a line for each row, in a form that both the game's tables and the server's account can take.
struct Belongings {
    // A row becomes its kind and its numbers, so food 5 with a count of 2 gives "food 5 2". Two
    // rows that are equal in every field fall together into one line.
    void add(std::string_view kind, std::initializer_list<std::int64_t> fields) {
        lines.insert(fmt::format("{} {}", kind, fmt::join(fields, " ")));
    }
    // The row's type is left open because the game's table and the account use different types
    // with the same field names. The serial id keeps two equal pieces apart.
    void addPiece(const auto& row) {
        add("clothes", {row.serial_id, row.equip_id, row.level, row.exp, row.atk, row.favorite});
    }
    // The errand is a parameter because the game keeps it in the cat's row, while the server keeps
    // it in its teams.
    void addCat(const auto& row, Id errand) {
        add("cat", {row.char_id, row.level, row.friendly, row.stroke_at, row.costume_id, row.equip_weapon,
                    row.equip_head, row.equip_body, errand});
    }
    void addMission(const auto& row) {
        add("mission", {row.mission_id, static_cast<int>(row.status), row.is_new, row.completed_at});
    }

    // The sorted order matters, since differences() merges the two sets and relies on it.
    std::set<std::string> lines;
};

template <class Dao>
auto rowsOf() {
    // The plain auto returns the rows by value, so a caller keeps its own copy while later calls
    // change the table.
    return Dao::getInstance()->selectAll();
}

Belongings inTheGame() {
    const auto* user = CommonData::UserData::getInstance();
    Belongings all;
    all.add("user", {user->getTollCoin(), user->getFreeCoin(), user->getFavoriteCharId()});
    for (const auto& row : rowsOf<TItemDao>()) all.add("item", {row.item_id, row.item_num});
    for (const auto& row : rowsOf<TFoodDao>()) all.add("food", {row.food_id, row.food_num});
    for (const auto& row : rowsOf<TPresentDao>()) all.add("present", {row.present_id, row.present_num});
    for (const auto& row : rowsOf<TStoryDao>()) all.add("story", {row.story_id, row.is_new});
    for (const auto& row : rowsOf<TCostumeDao>()) all.add("costume", {row.costume_id});
    for (const auto& row : rowsOf<TGrowDao>()) all.add("field", {row.grow_id, row.grow_start_at});
    for (const auto& row : rowsOf<TEquipDao>()) all.addPiece(row);
    for (const auto& row : rowsOf<TCharacterDao>()) all.addCat(row, row.quest_id);
    for (const auto& row : rowsOf<TMissionDao>()) all.addMission(row);
    return all;
}

// The account is taken by value because the lookups with [] below may insert entries, which must
// not reach the caller's copy.
Belongings onTheServer(server::Account account) {
    constexpr Id kFreeCoin = 10001;
    constexpr Id kPaidCoin = 10002;
    std::map<Id, Id> errands;
    for (const server::Team& team : account.teams) {
        // This turns the teams around, from cat to quest. With cats 2 and 3 on quest 1, both read
        // 1, and a cat without a team reads 0 through errands[id].
        for (const Id cat : team.characters) errands[cat] = team.quest_id;
    }
    Belongings all;
    for (const auto& [id, count] : account.items) all.add("item", {id, count});
    for (const auto& [id, count] : account.foods) all.add("food", {id, count});
    for (const auto& [id, count] : account.presents) all.add("present", {id, count});
    for (const auto& [id, isUnread] : account.stories) all.add("story", {id, isUnread});
    for (const Id id : account.costumes) all.add("costume", {id});
    for (const auto& [id, readyAt] : account.fields) all.add("field", {id, readyAt});
    for (const auto& [id, piece] : account.equips) all.addPiece(piece);
    for (const auto& [id, cat] : account.cats) all.addCat(cat, errands[id]);
    for (const auto& [id, mission] : account.missions) all.addMission(mission);
    // This comes after the loop over the items on purpose. A coin that the account lacks is
    // inserted here with a count of 0, and before the loop that would add an item line the game
    // does not have.
    all.add("user", {account.items[kPaidCoin], account.items[kFreeCoin], account.favoriteCat});
    return all;
}

/// The lines that only one of the two has.
Strings differences(const Belongings& one, const Belongings& other) {
    // A changed row shows up twice, once with each side's values: "food 1 5" and "food 1 6" for a
    // count that differs by one. The lines do not say which side they are from.
    Strings lines;
    std::ranges::set_symmetric_difference(one.lines, other.lines, std::back_inserter(lines));
    return lines;
}

/// One way for a call to go wrong, and what the player is shown for it.
struct Failure {
    // This also serves as the name of a parameterised test, so it may hold only letters, digits
    // and underscores.
    const char* name;
    const char* popup;
    // A plain function pointer lets the tables be constexpr, which works because the lambdas
    // capture nothing. It runs just before the call that is to fail.
    void (*arrange)(server::LocalServer&);
};

/// The server does nothing.
constexpr Failure kTurnedAway[] = {
    {"Offline", "error -1", [](auto& server) { server.stop(); }},
    {"Dropped", "error -1", [](auto& server) { server.spoilNext("*", "drop"); }},
    {"Garbage", "error -1", [](auto& server) { server.spoilNext("*", "garbage"); }},
    {"Truncated", "error -1", [](auto& server) { server.spoilNext("*", "truncate"); }},
    {"Http500", "error -1", [](auto& server) { server.spoilNext("*", "500"); }},
    {"Refused", "error 3", [](auto& server) { server.spoilNext("*", "3"); }},
    {"TakenOver", "error 97", [](auto& server) { server.spoilNext("*", "97"); }},
    {"Maintenance", "maintenance", [](auto& server) { server.spoilNext("*", "98"); }},
};

/// The server acts, but the game does not get to apply the answer.
constexpr Failure kUnheard[] = {
    {"LostAnswer", "error -1", [](auto& server) { server.spoilNext("*", "lose"); }},
    {"NewerApp", "update", [](auto& server) { server.announce("app_version", "99"); }},
    {"NewerResources", "リソースの更新があります。", [](auto& server) { server.announce("resource", "next"); }},
    {"FailedMasterUpdate", "error -1",
     [](auto& server) {
         // A new version makes the game fetch version.json, and it is that download that breaks.
         // Naming the file instead of "*" leaves the answer to the call itself intact.
         server.announce("version", "next");
         server.spoilNext("version.json", "drop");
     }},
};

/// The API objects against the local server and the sample content, on a tour of every endpoint.
class WholeServer : public Device {
protected:
    // Each test starts with a new account that is logged in. These calls are made directly, before
    // a test has chosen its failures.
    WholeServer() {
        startBoth();
        call<TitleApi>(signUp);
        logIn();
    }

    static void signUp(TitleApi* api) {
        user()->setUserName("たま");
        user()->setBirthday("200104");
        api->authRegist();
    }

    void startBoth() {
        // The old server has to be gone before its successor opens the same database file. The
        // accounts live on in that file.
        server.reset();
        server.emplace(server::Options{.servedFolder = "served",
                                       .database = folder / "accounts.db",
                                       .clock = [this] { return now.load(); },
                                       .seed = 1,
                                       .recordRequests = true});
        // The server starts first, then the game, and the settings must point at the new server
        // before getServerUrl asks for them. Without that answer the game would not know where to
        // send its other calls.
        server->start();
        restart();
        Util::Settings::current().settingsUrl = server->settingsUrl();
        TitleApi::getInstance()->getServerUrl(true);
        settle();
    }

    /// Tells whether the call completed.
    template <class T, class Send>
    bool attempt(Send send) {
        // The callback stays on the singleton after this method returns. The shared flag outlives
        // the method, so a late completion does not write to a dead local.
        const auto completed = std::make_shared<bool>(false);
        T::getInstance()->completedCallback = [completed](auto...) { *completed = true; };
        // invoke takes both a member function pointer and a lambda that expects the object.
        std::invoke(send, T::getInstance());
        settle();
        // This holds for failed calls too: however a call ends, the loading display must be gone.
        EXPECT_FALSE(screen->isLoading);
        return *completed;
    }

    /// Makes a call, which must succeed.
    template <class T, class Send>
    T* call(Send send) {
        EXPECT_TRUE(attempt<T>(send)) << lastEndpoint();
        // The branch is discarded at compile time for AppVersionApi, which therefore does not need
        // a getResultCode.
        if constexpr (!std::is_same_v<T, AppVersionApi>) {
            EXPECT_EQ(T::getInstance()->getResultCode(), Success) << lastEndpoint();
        }
        // The exchange checks the popups and empties them in one go, so the next call starts from
        // none.
        EXPECT_EQ(std::exchange(screen->popups, {}), Strings{}) << lastEndpoint();
        return T::getInstance();
    }

    /// Makes a call that goes wrong: it must end in its popup and leave the game's tables alone.
    template <class T, class Send>
    void suffer(const Failure& failure, Send send) {
        // The snapshot is taken before the failure is arranged, so that everything the failing
        // call does falls between the two.
        const Belongings before = inTheGame();
        failure.arrange(*server);
        const bool completed = attempt<T>(send);
        // When the server is offline or drops the request, it may have recorded nothing, and the
        // name is then that of an earlier endpoint. Hence "at or after".
        SCOPED_TRACE(fmt::format("{}, at or after {}", failure.name, lastEndpoint()));
        EXPECT_FALSE(completed);
        EXPECT_EQ(std::exchange(screen->popups, {}), Strings{failure.popup});
        EXPECT_EQ(differences(before, inTheGame()), Strings{});

        // This brings back a server that the failure stopped. Empty announcements then undo what
        // the failure announced, so the next attempt meets an ordinary server.
        server->start();
        for (const char* key : {"app_version", "resource", "version"}) server->announce(key, "");
    }

    /// Has the call fail as the test asks. True when the server has carried it out all the same.
    template <class T, class Send>
    bool spoil(Send send) {
        // With no failures chosen, the loop is empty and the method returns false at once. In the
        // test of calls turned away, each use makes eight failing attempts here, after which the
        // caller makes the real one.
        for (const Failure& failure : turnedAway) suffer<T>(failure, send);
        if (!unheard) return false;
        suffer<T>(*unheard, send);
        // The server has acted but the game has not heard of it, so the login has to bring the
        // game up to date. Returning true tells play not to make the call a second time.
        logInAndCompare();
        return true;
    }

    /// A call whose answer is needed, and that a player would simply make again.
    template <class T, class Send>
    T* ask(Send send) {
        // The result is ignored on purpose. In a run with unheard answers, the server may thus get
        // the same request twice, and has to cope with that.
        spoil<T>(send);
        return call<T>(send);
    }

    /// A call that changes the account, once. When its answer is applied, a login must find nothing to correct.
    template <class T, class Send>
    void play(Send send) {
        // A second call would spend or gain twice, so this stops when the server has already
        // carried it out. The comparison was then made in spoil.
        if (spoil<T>(send)) return;
        call<T>(send);
        SCOPED_TRACE(lastEndpoint());
        // This is what the game made of the answer by itself. The login replaces it with the
        // server's view, so a difference between the two means the answer was applied wrongly or
        // in part.
        const Belongings kept = inTheGame();
        logInAndCompare();
        // Only the missions move on without the game being told.
        for (const std::string& line : differences(kept, inTheGame())) EXPECT_TRUE(line.starts_with("mission")) << line;
    }

    void logIn() { call<TitleApi>(&TitleApi::authLogin); }

    /// Goes the way from the title to the home, after which the game must hold what the server's database holds.
    void logInAndCompare() {
        // Besides naming the step in a failure, this collects the endpoints so far, before the
        // login adds its own requests.
        SCOPED_TRACE(lastEndpoint());
        screen->onTitle = true;
        logIn();
        screen->onTitle = false;
        // A player still in the tutorial has not been to the home yet, so there is nothing to
        // compare.
        if (user()->isTutorial()) return;
        call<HomeApi>(&HomeApi::sendApi);
        // The account is read from the database file through a store of its own, so the comparison
        // covers what was really written and not just what the running server has in memory.
        const auto account = server::AccountStore(folder / "accounts.db").find(std::stoll(user()->getUserId()));
        EXPECT_EQ(differences(inTheGame(), onTheServer(account.value())), Strings{});
    }

    std::string lastEndpoint() {
        for (const auto& request : server->requests()) {
            // Requests without a device_id, such as file downloads, are not counted. The name is
            // also kept in a member, so that a call with no new requests returns the one before.
            if (request.fields.contains("device_id")) endpoints.insert(latestEndpoint = request.endpoint);
        }
        // The requests are used up here, so each is looked at once. A message after << is built
        // only when its check fails, so the count of endpoints relies on the traces in play,
        // suffer and logInAndCompare.
        server->clearRequests();
        return latestEndpoint;
    }

    // The order matters: openAccount switches to the stocked player, whose cats, pieces and items
    // the later parts use.
    void tour() {
        openAccount();
        tendGarden();
        runErrands();
        collectRewards();
        goShopping();
        craftAndDress();
        // This guards the tour itself: an endpoint that is dropped from it, or a new one that is
        // called, changes the number.
        EXPECT_EQ(endpoints.size(), 1 + 41u) << "the settings and the endpoints";
    }

    void openAccount() {
        ask<TitleApi>([](auto* api) { api->getServerUrl(true); });
        ask<TitleApi>(&TitleApi::sendCheckMaintenance);
        ask<TitleApi>(signUp);
        logIn();
        ask<TitleApi>(&TitleApi::authLogin);
        EXPECT_EQ(user()->getTutorialCheckPoint(), 0);
        // This ends the tutorial on the game's side first, and sendApi then reports it. It is the
        // condition for logInAndCompare to go on to the home for the first time.
        user()->setTutorialCheckPoint(-1);
        if (!spoil<TutorialApi>(&TutorialApi::sendApi)) call<TutorialApi>(&TutorialApi::sendApi);
        logInAndCompare();
        EXPECT_FALSE(user()->isTutorial());

        // The rest of the tour needs an account that already owns things, so it is created on the
        // server's side and reached through its transfer id. In a run with unheard answers, the
        // same id is sent twice and must work again.
        const server::Credentials stocked = server->createReturningPlayer();
        ask<TakeOverApi>([&](auto* api) { api->sendApi(stocked.transferId); });
        logInAndCompare();
        // The main test looks for this name again after both sides have been restarted.
        OptionApi::getInstance()->setName("こなつ");
        play<OptionApi>(&OptionApi::sendName);
        play<OptionApi>(&OptionApi::sendTransfer);
        play<InitNaviApi>([](auto* api) { api->sendApi(1); });
    }

    void tendGarden() {
        play<HomeApi>(&HomeApi::sendApi);
        for (const auto send : {&CatApi::sendGardenCharacter, &CatApi::sendStroke, &CatApi::sendStrokeAdd,
                                &CatApi::sendStrokeVideo, &CatApi::messageRead, &CatApi::gardenFood}) {
            // The ids are handed over through setters, so they have to be in place before each
            // send.
            CatApi::getInstance()->setCharId(1);
            CatApi::getInstance()->setFoodId(2);
            play<CatApi>(send);
        }
        play<HarvestApi>([](auto* api) { api->sendApi(1, HarvestApi::UseCoinType::Max); });
        StoryApi::getInstance()->setStoryId(101);
        play<StoryApi>(&StoryApi::sendApi);
    }

    void runErrands() {
        auto* quests = QuestApi::getInstance();
        quests->setQuestId(1);
        quests->setCharaIdList({2, 3});
        quests->setIsQuick(true);
        // The two rounds differ only in how the errand ends. The first has to finish before the
        // same two cats can set out again.
        for (const auto end : {&QuestApi::sendQuestComplete, &QuestApi::sendQuestRetire}) {
            play<QuestApi>(&QuestApi::sendQuestStart);
            ask<QuestApi>(&QuestApi::sendQuestList);
            // The server gives out the team id, so the list has to be asked for between the start
            // and the end. at(0) throws if the list is empty, which ends the test there.
            quests->setTeamId(getDataInt(quests->getQuests().at(0).asValueMap(), "team_id"));
            play<QuestApi>(end);
        }
    }

    void collectRewards() {
        auto* missions = MissionApi::getInstance();
        missions->setMissionIdList({1001, 1011});
        missions->setMissionId(1001);
        missions->setMissionCategoryType(MissionApi::MissionCategoryType::Common);
        for (const auto send : {&MissionApi::sendMissionList, &MissionApi::sendMissionCheck,
                                &MissionApi::sendMissionComplete, &MissionApi::sendMissionCompleteall}) {
            play<MissionApi>(send);
        }

        Strings serials;
        for (const Value& mail : ask<PresentBoxApi>(&PresentBoxApi::sendListApi)->getResponseList()) {
            serials.push_back(getDataStr(mail.asValueMap(), "serial_id"));
        }
        // All mails are received in one call, built from the list just read. The next line then
        // expects an empty box.
        play<PresentBoxApi>([&](auto* api) { api->sendReciveApi(serials); });
        EXPECT_EQ(call<PresentBoxApi>(&PresentBoxApi::sendListApi)->getPresentBoxCount(), 0);
    }

    void goShopping() {
        auto* shop = ShopApi::getInstance();
        MShopGoods kibble;
        kibble.setup({{"object_type", ObjectType::Food}, {"object_id", 1}, {"object_num", 1}});
        shop->setMShopGoods(kibble);
        shop->setGoodsId(101);
        shop->setGoodsNum(3);
        shop->setPaymentType(BaseApi::PaymentType::FreeCoin);
        play<ShopApi>(&ShopApi::shopBuy);

        const Util::Settings& settings = Util::Settings::current();
        // The proof of purchase is made with the same settings that the game runs on, and for the
        // goods 301 that are set below.
        const auto proof = server::issueReceipt(settings, settings.productIdPrefix + ".uc.item301", "order-1");
        shop->setGoodsId(301);
        shop->setGoodsNum(1);
        shop->setReceipt(proof.receipt);
        shop->setSignature(proof.signature);
        play<ShopApi>(&ShopApi::shopPrepare);
        // With unheard answers, the same receipt is committed twice. The next line still expects
        // 30 bought coins in every run, so a repeated commit must not pay out again.
        ask<ShopApi>(&ShopApi::shopCommit);
        EXPECT_EQ(ask<PurchaseInfoApi>(&PurchaseInfoApi::sendApi)->getResponseBuyCoin(), 30);

        play<GachaListApi>(&GachaListApi::sendApi);
        // The count is taken before the draws, so the check for ten more pieces also shows that
        // they were made exactly once, even when the first answer was lost.
        const std::size_t pieces = rowsOf<TEquipDao>().size();
        play<GachaPlayApi>([](auto* api) { api->sendApi(2, GachaPayment::kTollCoin, 10); });
        EXPECT_EQ(rowsOf<TEquipDao>().size(), pieces + 10);
    }

    void craftAndDress() {
        // Two of item 101 are spent twice below, once as material and once in a sale.
        const ValueVector carrots{ValueMap{{"item_id", 101}, {"item_num", 2}}};
        play<FoodCreateApi>([](auto* api) { api->sendApi(1); });
        play<GoodsCreateApi>([](auto* api) { api->sendApi(301); });
        play<EquipFavoriteApi>([](auto* api) { api->sendApi(2, 1); });
        // Pieces 5 and 6 are used up here and 7 and 8 are sold below. Pieces 2 and 3 must remain,
        // since the cat wears them at the end.
        play<EquipReinforceApi>([](auto* api) { api->sendApiUseEquip(2, {5, 6}); });
        play<EquipReinforceApi>([&](auto* api) { api->sendApiUseMaterial(3, carrots); });
        play<SaleApi>([&](auto* api) { api->sendApi(SaleApi::SaleType::Item, carrots); });
        play<SaleApi>([](auto* api) { api->sendApi(SaleApi::SaleType::Equip, {7, 8}); });

        auto* cats = CatListApi::getInstance();
        TCharacter outfit;
        outfit.equip_weapon = 2;
        outfit.equip_head = 3;
        cats->setTCharacter(outfit);
        cats->setCharId(2);
        cats->setCostumeId(21);
        // Removing comes before equipping, so the outfit is put on a cat with nothing on and is
        // still there for the comparison.
        for (const auto send : {&CatListApi::sendAlbumFavorite, &CatListApi::sendRemoveEquip,
                                &CatListApi::sendCharEquip, &CatListApi::sendCharCostume}) {
            play<CatListApi>(send);
        }
    }

    // This is optional so that startBoth can take the old server down and build a new one in its
    // place.
    std::optional<server::LocalServer> server;
    /// What every call of the tour is put through.
    std::span<const Failure> turnedAway;
    // Null means that no answer goes unheard, and spoil then stops after the calls turned away.
    const Failure* unheard = nullptr;
    std::set<std::string> endpoints;
    std::string latestEndpoint;
};

TEST_F(WholeServer, AfterEveryEndpointTheGameHoldsWhatTheServerHolds) {
    // A fresh installation has no resources yet, so the download is needed here. The last line of
    // the test asks again after the restart, when it must not be.
    EXPECT_TRUE(call<AppVersionApi>(&AppVersionApi::getVersionResource)->isNeedResourceDownload());
    call<AppVersionApi>(&AppVersionApi::downloadResource);
    EXPECT_FALSE(std::filesystem::is_empty(folder / "files/res"));
    tour();

    const Belongings kept = inTheGame();
    // Both sides start anew, so what they hold afterwards has to come from what they stored. The
    // login must then find the same belongings as before.
    startBoth();
    DataManager::getInstance()->setTableData(true);
    logInAndCompare();
    EXPECT_EQ(differences(kept, inTheGame()), Strings{});
    EXPECT_EQ(user()->getUserName(), "こなつ");
    EXPECT_FALSE(call<AppVersionApi>(&AppVersionApi::getVersionResource)->isNeedResourceDownload());
}

TEST_F(WholeServer, EveryEndpointThatIsTurnedAwayEndsInItsPopupAndCanBeTriedAgain) {
    turnedAway = kTurnedAway;
    tour();
}

class UnheardAnswers : public WholeServer, public testing::WithParamInterface<std::size_t> {};

TEST_P(UnheardAnswers, EndInTheirPopupAndAreMadeUpForByTheNextLogin) {
    // The parameter is an index into the table. Each run of the tour thus meets a single kind of
    // unheard answer, at every step that goes through spoil.
    unheard = &kUnheard[GetParam()];
    tour();
}

// The range ends before its upper bound, so the four entries give the indices 0 to 3. Each run is
// named after its failure, such as LostAnswer.
INSTANTIATE_TEST_SUITE_P(WholeServer, UnheardAnswers, testing::Range(std::size_t{0}, std::size(kUnheard)),
                         [](const auto& way) { return kUnheard[way.param].name; });

}  // namespace
}  // namespace Network
