/*
 * Posts requests to the local server as a device would and checks the status, the answer and the
 * account that is left behind. The tests work on state from ServerTest: the service with its
 * options, the master tables, the clock in now, and the player and token that requests are sent
 * with, so changing one of these alters the requests that follow. A second fixture holds the
 * tutorial's canned answers against what the server grants and what the masters say. The last test
 * calls the formulas directly, without a server.
 */
#include <filesystem>

#include "server/Dice.h"
#include "server/Formulas.h"
#include "server/Player.h"
#include "server/ServerTest.h"
#include "server/Text.h"

namespace server {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, NamesAreChecked) {
    // Names arrive percent-encoded and are judged after decoding: %41 is accepted as A, while %26
    // becomes an ampersand and is refused with 82. Length counts characters, not bytes: eight kana
    // pass, nine give 81, as does an empty name. A character cut off in the middle gives 82. The
    // forbidden word behind 83 is found inside a longer name and in any mix of case.
    const std::pair<const char*, int> cases[] = {
        {"ミーちゃん２号", 82}, {"", 81},        {"あいうえおかきくけ", 81}, {"a%26b", 82},     {"a+b", 82},
        {"\xe3\x81", 82},       {"xAdMinx", 83}, {"あいうえおかきく", 0},    {"ミーTama２", 0}, {"%41", 0}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(post("user/name", std::string("name=") + name)["status"], expected) << name;
    }
    // The stored name is that of the last accepted case, so %41 has to stay at the end of the
    // list.
    EXPECT_EQ(account().name, "A");
    EXPECT_EQ(registerAs("ばかねこ")["status"], 83);
    // The default names that the masters offer must pass the same checks.
    for (const Row& constant : masters["constant_master"]) {
        if (constant.text("key").starts_with("default.username")) ok("user/name", "name=" + constant.text("value"));
    }
}

TEST_F(Accounts, TakingOverMovesTheAccountAndTellsTheOldDevice) {
    // The id is part of what is signed, so each id gets a valid signature and a refusal below is
    // about the id itself.
    const auto takeOver = [this](const std::string& id) {
        return post("option/transfer",
                    "id=" + id + "&" + signature(settings.saltTransfer1, settings.saltTransfer2 + id));
    };
    // Leaves a mark on the account, which the answer to the takeover must bring along.
    ok("help/read", "help_id=3");
    const std::string id = ok("option/getid")["transfer_id"];
    EXPECT_EQ(takeOver("x' OR '1'<'2")["status"], 6);

    takeOver(id);  // An answer that never arrives.
    // Asking again with the same id still works, so a device that lost the first answer is not
    // locked out. The id is used up by the time the new device has logged in and gone home: then
    // it gives 6, and only the transfer_id from this answer works.
    Json moved = takeOver(id);
    EXPECT_EQ(moved["user_id"], player.userId);
    EXPECT_EQ(moved["helps"], Json({3}));
    EXPECT_EQ(status("home/index"), Status::TakenOver);
    EXPECT_EQ(login()["status"], 97);

    // A wrong password is merely NotAuthorised. The 97 above is kept for the old device, which
    // still sends the password that was right before the move.
    player.password = "guess";
    EXPECT_EQ(login()["status"], Status::NotAuthorised);
    player.password = moved["password"];
    login();
    ok("home/index");
    EXPECT_EQ(takeOver(id)["status"], 6);
    EXPECT_EQ(takeOver(moved["transfer_id"])["status"], 0);
}

TEST_F(Accounts, OutliveTheServer) {
    ok("char/costume", "char_id=1&costume_id=12");
    ok("album/favorite", "char_id=2");
    // Destroys the running service and builds another from the same options, so whatever is
    // answered from here on has been stored outside it.
    service.emplace(options);
    // Comes before the login on purpose: the session's token must outlive the server as well.
    ok("home/index");
    Json answer = login();
    EXPECT_EQ(answer["user"]["favorite_char_id"], 2);
    EXPECT_EQ(entry(answer["characters"], "char_id", 1)["costume_id"], 12);
}

TEST_F(Accounts, LoginBonusComesOnceADayAndOnlyTheNormalOneRepeats) {
    arrange({"no-mail"});
    // Day 0 means that this login brought no bonus.
    EXPECT_EQ(login()["login_bonus"]["normal"]["day"], 0);
    std::vector<std::pair<int, int>> days;
    for (int i = 0; i < 8; ++i) {
        now += kDay;
        Json bonus = login()["login_bonus"];
        days.emplace_back(bonus["normal"]["day"], bonus["event"]["day"]);
        // A second login on the same day gives nothing more.
        EXPECT_EQ(login()["login_bonus"]["normal"]["day"], 0);
    }
    // The normal bonus starts again at 1 after its seventh day; the event's ends after its fifth
    // and stays at 0.
    EXPECT_EQ(days, (decltype(days){{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {7, 0}, {1, 0}}));
    // One present for each bonus: eight normal days and five of the event make 13.
    EXPECT_EQ(ok("home/index")["present_count"], 8 + 5);
}

TEST_F(Accounts, BadRequestsAreRefusedAndChangeNothing) {
    // Sets up the shortages and the unripe or unfinished things that the cases run into. It must
    // come before the account is recorded below, as must the two requests that follow.
    arrange(
        {"item 10001 10", "item 10002 0", "item 20001 0", "hearts 1 0", "field 1 100", "food 8 0", "present 301 1"});
    // Clothes 9 become a favourite and cat 5 goes on an errand, so that selling the one and
    // dressing or sending the other are refused.
    ok("equip/favorite", "serial_id=9&favorite=1");
    ok("quest/start", "quest_id=1&char_ids=[5]");
    // Added to requests that are otherwise complete, so that the signature is the reason for the
    // refusal.
    const std::string forged = "&t=1&h=" + std::string(64, '0');
    using enum Status;
    // Malformed is for fields that cannot be read or make no sense, such as 1x or a negative
    // number; NotAllowed for what the account or the masters forbid; Unaffordable for what is
    // lacking. The same thing can fail in two ways: harvesting grow 1 is NotAllowed without coins,
    // as it is not ready, and Unaffordable with them. A cat named twice for an errand is
    // Malformed, but clothes named twice for sale are NotAllowed.
    const std::tuple<const char*, std::string, Status> cases[] = {
        {"no/such", "", Malformed},
        {"auth/regist", "name=a&birthday=199001" + forged, NotAuthorised},
        {"auth/login", "user_id=" + player.userId + forged, NotAuthorised},
        {"option/transfer", "id=" + player.transferId + forged, NotAuthorised},
        {"stroke/video", "char_id=1" + forged, NotAuthorised},
        {"shop/android", "goods_id=301&receipt=YSBi&signature=x", NotAuthorised},
        {"tutorial/update", "tutorial=29", Malformed},
        {"story/check", "story_id=103", NotAllowed},
        {"garden/food", "food_id=8", Unaffordable},
        {"garden/food", "food_id=1x", Malformed},
        {"garden/character", "char_ids=[8]", NotAllowed},
        {"garden/harvest", "grow_id=1&use_coin=0", NotAllowed},
        {"garden/harvest", "grow_id=1&use_coin=1", Unaffordable},
        {"garden/harvest", "grow_id=4&use_coin=0", NotAllowed},
        {"stroke", "char_id=1", Unaffordable},
        {"stroke", "char_id=3", NotAllowed},
        {"stroke/add", "char_id=1", Unaffordable},
        {"quest/start", "quest_id=4&char_ids=[1]", NotAllowed},
        {"quest/start", "quest_id=1&char_ids=[1,5]", NotAllowed},
        {"quest/start", "quest_id=1&char_ids=[8]", NotAllowed},
        {"quest/start", "quest_id=1&char_ids=[1,1]", Malformed},
        {"quest/start", "quest_id=1&char_ids=[1,2,3,4]", Malformed},
        {"quest/start", "quest_id=1&char_ids=[", Malformed},
        {"quest/complete", "team_id=1&is_quick=0", NotAllowed},
        {"quest/complete", "team_id=1&is_quick=1", Unaffordable},
        {"quest/retire", "team_id=2", NotAllowed},
        {"mission/complete", "mission_id=1041", NotAllowed},
        {"mission/complete", "mission_id=3011", NotAllowed},
        {"mission/complete", "mission_id=3021", Unaffordable},
        {"shop/buy", "goods_id=101&goods_num=1&payment_id=2", Unaffordable},
        {"shop/buy", "goods_id=101&goods_num=-1&payment_id=2", Malformed},
        {"shop/buy", "goods_id=301&goods_num=1&payment_id=3", NotAllowed},
        {"gacha/play", "gacha_id=2&payment_id=4&play_times=1", Unaffordable},
        {"gacha/play", "gacha_id=2&payment_id=1&play_times=1", NotAllowed},
        {"gacha/play", "gacha_id=1&payment_id=1&play_times=10", NotAllowed},
        {"food/create", "food_id=1", Unaffordable},
        {"equip/reinforce", "serial_id=2&serial_ids=[2]", NotAllowed},
        {"equip/reinforce", "serial_id=2&serial_ids=[3,1]", NotAllowed},
        {"equip/reinforce", "serial_id=2&serial_ids=[3,5]", Unaffordable},
        {"equip/reinforce", "serial_id=2&materials=[]", Malformed},
        {"atelier/sale", R"(data={"equips":[3,9]})", NotAllowed},
        {"atelier/sale", R"(data={"equips":[3,3]})", NotAllowed},
        {"atelier/sale", R"(data={"items":[{"item_id":101,"item_num":-5}]})", Malformed},
        {"atelier/sale", R"(data={"items":[{"item_id":10001,"item_num":5}]})", NotAllowed},
        {"atelier/sale", R"(data={"items":[7]})", Malformed},
        {"char/equip", R"(char_id=2&equips=[{"serial_id":"1","type":2}])", NotAllowed},
        {"char/equip", R"(char_id=2&equips=[{"serial_id":"3","type":1}])", NotAllowed},
        {"char/equip", "char_id=5&equips=[]", NotAllowed},
        {"char/costume", "char_id=1&costume_id=21", NotAllowed},
        {"album/favorite", "char_id=8", NotAllowed},
    };
    // The account as one text, so that a change to any field written there shows up.
    const std::string before = toDocument(account());
    for (const auto& [endpoint, fields, expected] : cases) {
        EXPECT_EQ(post(endpoint, fields)["status"], expected) << endpoint << ' ' << fields;
        // Stops at the first change, since all later cases are compared with the same text and
        // would fail along with it. Comparing inside ASSERT_TRUE keeps the two long texts out of
        // the message.
        ASSERT_TRUE(toDocument(account()) == before) << endpoint << ' ' << fields;
    }
    // Comes last because it overwrites the token that the cases above are sent with.
    for (const char* guess : {"", "guess"}) {
        token = guess;
        EXPECT_EQ(status("home/index"), NotAuthorised);
    }
}

/// The canned answers that the tutorial is played against.
TEST_F(Accounts, ClothesSerialsStayWithinThirtyTwoBits) {
    constexpr Id kLast = std::numeric_limits<std::int32_t>::max();
    // An account of the test's own, changed through Player without passing through the service.
    Account mine = account();
    Dice dice(1);
    Player player(mine, masters, dice, now);
    const Reward piece{ObjectType::Equip, masters["equip_master"].begin()->operator[]("equip_id")};
    // Leaves room for exactly one more: the first piece gets the largest 32-bit serial, and the
    // second is refused instead of overflowing, with the counter left where it was.
    mine.lastEquipSerial = kLast - 1;
    player.add(piece);
    EXPECT_TRUE(mine.equips.contains(kLast));
    EXPECT_THROW(player.add(piece), Refusal);
    EXPECT_EQ(mine.lastEquipSerial, kLast);
}

class Tutorial : public ServerTest {
protected:
    // The path is relative, so the tests must run from the directory that holds all/. A missing
    // file throws at value(), and the clock is checked on each read.
    static Json canned(const std::string& name) {
        Json answer = Json::parse(readFile("all/res/Tutorial/" + name + ".data").value());
        EXPECT_EQ(answer["time"], 0) << name;
        return answer;
    }
};

TEST_F(Tutorial, EndsWithWhatItsAnswersShowed) {
    registerAs("たま");
    EXPECT_EQ(login()["user"]["tutorial"], 0);
    // A checkpoint on the way is only remembered; the cat and the rest are granted once -1 reports
    // the end.
    ok("tutorial/update", "tutorial=14");
    EXPECT_EQ(login()["user"]["tutorial"], 14);
    EXPECT_TRUE(account().cats.empty());
    ok("tutorial/update", "tutorial=-1");

    Json granted = login();
    Json order = canned("OrderClear");
    Json cat = granted["characters"][0];
    EXPECT_EQ(granted["login_bonus"]["normal"]["day"], 1);
    EXPECT_EQ(granted["equips"], canned("GachaPlay")["equips"]);
    EXPECT_EQ(cat["equip_head"], 1);
    EXPECT_EQ(cat["costume_id"], canned("Home2")["characters"][0]["costume_id"]);
    for (const char* key : {"char_id", "level", "friendly"}) EXPECT_EQ(cat[key], order["characters"][0][key]) << key;
    EXPECT_EQ(granted["presents"], order["presents"]);
    // Status 3 and an is_new of 0 show the order as done and its story as seen, since the player
    // went through both in the tutorial.
    EXPECT_EQ(entry(granted["missions"], "mission_id", order["history"][0]["mission_id"])["status"], 3);
    EXPECT_EQ(entry(granted["storys"], "story_id", order["completes"][0]["rewards"][0]["object_id"])["is_new"], 0);
    // The copy is needed: the answer from canned is a temporary, and without it the loop would run
    // over rewards inside an object that is already gone.
    for (const Json& find : Json(canned("QuestComplete")["rewards"])) {
        // At least as many, since other grants may add to the same item.
        EXPECT_GE(item(find["object_id"]), find["object_num"]) << find;
    }
    EXPECT_EQ(ok("home/index")["grows"].size(), canned("Home1")["grows"].size());

    const Count coins = item(kFreeCoin);
    // Going back to 0 and ending once more must not pay out a second time.
    ok("tutorial/update", "tutorial=0");
    ok("tutorial/update", "tutorial=-1");
    EXPECT_EQ(item(kFreeCoin), coins);
}

TEST_F(Tutorial, EveryAnswerIsOneThatTheGameApplies) {
    // Each is shaped like the server's answer, with the clock at 0. An empty one would complete nothing.
    int answers = 0;
    for (const auto& file : std::filesystem::directory_iterator("all/res/Tutorial")) {
        // canned puts .data after the stem, so a file with another extension in this directory
        // makes the test fail too.
        const Json answer = canned(file.path().stem().string());
        EXPECT_EQ(answer["status"], Status::Ok) << file.path();
        ++answers;
    }
    // Guards against a missing answer, which the loop alone would not notice. It has to follow
    // whenever an answer is added or removed.
    EXPECT_EQ(answers, 15);
}

TEST_F(Tutorial, AnswersAgreeWithTheContent) {
    const Id food = masters.constant("tutorial.food_id");
    const Id mission = masters.constant("tutorial.mission_id");
    const Row& crop = masters["grow_master"].get({{"grow_id", masters.constant("tutorial.grow_id")}});
    EXPECT_EQ(canned("Harvest")["harvests"][0]["item_id"], crop["item_id"]);
    EXPECT_GE(canned("Harvest")["harvests"][0]["item_num"], crop["item_num"]);
    EXPECT_EQ(canned("FoodCreate")["foods"][0]["food_id"], food);
    EXPECT_EQ(canned("GardenFood")["food_id"], food);
    EXPECT_EQ(canned("GardenFood")["appears"][0]["char_id"], masters.constant("tutorial.char_id"));
    // The second stroke fills the friendliness that level 1 asks for, and the first must stay
    // below it, or the cat would be content too early.
    EXPECT_EQ(canned("Stroke2")["character"]["friendly"], masters["character_level"].get({{"level", 1}})["friendly"]);
    EXPECT_LT(canned("Stroke1")["character"]["friendly"], canned("Stroke2")["character"]["friendly"]);
    EXPECT_EQ(canned("Stroke2")["mission_id"], mission);
    // The present made in the tutorial has to be the one that its mission asks for.
    EXPECT_EQ(canned("PresentCreate")["presents"][0]["present_id"],
              masters["mission_master"].get({{"mission_id", mission}})["condition_filter"]);
    EXPECT_EQ(canned("QuestList1")["areas"], canned("QuestList2")["areas"]);

    Json gacha = canned("GachaList")["gachas"][0];
    // The same gacha as the running server lists it, so that the canned list cannot drift away
    // from the real one.
    Json real = entry(ok("gacha/list")["gachas"], "gacha_id", gacha["gacha_id"]);
    for (const char* key : {"gacha_type", "title", "description", "payment"}) EXPECT_EQ(gacha[key], real[key]) << key;
    for (const Json& pickup : gacha["box"])
        EXPECT_EQ(entry(real["box"], "object_id", pickup["object_id"])["recommend"], 1);
}

TEST(Formulas, GiveTheFiguresThatTheScreensShow) {
    // The cost is the share of time left, rounded up to the next multiple of 5. With 1510 of 3600
    // seconds left, 30 * 1510 / 3600 is about 12.6 and costs 15; 601 seconds come to just over 5
    // and cost 10. Nothing left costs nothing.
    const std::pair<UnixTime, Count> costsOfAnHourAtThirty[] = {{3541, 30}, {3000, 25}, {1510, 15},
                                                                {601, 10},  {59, 5},    {0, 0}};
    for (const auto& [left, cost] : costsOfAnHourAtThirty) EXPECT_EQ(quickFinishCost(30, 3600, left), cost) << left;
    // Here the share would be about 5, but with less than a minute in all the full 30 is asked.
    EXPECT_EQ(quickFinishCost(30, 59, 10), 30);
    // 25 is a percentage taken off: 3600 less a quarter is 2700.
    EXPECT_EQ(shortenedDuration(3600, 25), 2700);
    // The pairs sit on both sides of each limit: 660 and above gives one paw, 110 to 659 two, and
    // anything lower three, even below zero.
    for (const auto& [failRate, paws] : {std::pair{660, 1}, {659, 2}, {110, 2}, {109, 3}, {-5, 3}}) {
        EXPECT_EQ(motivation(failRate), paws) << failRate;
    }
    // The table has a direction: 7 to 9 and 9 to 7 are rows of their own, and 1 to 7 has none,
    // which the trio below must cope with. A cat alone has no pair and gets the lowest factor of
    // the three.
    const Table chemistry("chemistry", "char_id1,char_id2,value\n7,9,6\n9,7,7\n7,1,20");
    EXPECT_EQ(chemistryFactor(chemistry, {7}), 0.85f);
    EXPECT_EQ(chemistryFactor(chemistry, {9, 7}), 1.05f);
    EXPECT_EQ(chemistryFactor(chemistry, {1, 7, 9}), 1.25f);
    EXPECT_EQ(strengtheningCost(7, 299, 8, false), 112);
    EXPECT_EQ(ingredientExp(5, 10), 8);
    EXPECT_EQ(attackAt(100, 4, 10), 167);
}

}  // namespace
}  // namespace server
