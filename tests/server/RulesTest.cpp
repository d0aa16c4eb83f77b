/*
 * Checks the game's rules by handing requests straight to the service, without HTTP. A test
 * typically sets the scene with arrange(), sends requests through ok() or status(), and compares
 * the answers with the master tables or with the account read back from the database. Time passes
 * when a test adds to now, which the service reads as its clock. The aliases name one and the same
 * fixture and merely group the tests by subject. Many expected numbers hold for the sample
 * content, the fixed seed and the fixture's start at noon on a Wednesday.
 */
#include "server/SampleStore.h"
#include "server/ServerTest.h"
#include "util/Hash.h"

namespace server {
namespace {

using Garden = ServerTest;
using Errands = ServerTest;
using Missions = ServerTest;
using Shop = ServerTest;
using Atelier = ServerTest;

TEST_F(Garden, FieldsPileUpToAMostAndSellTheirTime) {
    const auto harvest = [this](const char* useCoin) {
        return ok("garden/harvest", std::string("grow_id=1&use_coin=") + useCoin)["harvests"][0]["item_num"];
    };
    const Row& crop = masters["grow_master"].get({{"grow_id", 1}});
    // The most a field holds is the number of periods in grow.max.sec times the yield of one
    // period.
    const Count most = masters.constant("grow.max.sec") / crop["period"] * crop["item_num"];
    arrange({"item 101 0", "item 10002 100"});

    // Two periods pass but three yields come in, so one was ripe when the test began. The field
    // then ripens again one period from now.
    now += 2 * crop["period"];
    EXPECT_EQ(harvest("0"), 3 * crop["item_num"]);
    EXPECT_EQ(ok("home/index")["grows"][0]["grow_start_at"], now + crop["period"]);
    // With use_coin 1 a single yield is bought for price, with 2 a full field for max_price; the
    // coin balance below is short by exactly these two.
    EXPECT_EQ(harvest("1"), crop["item_num"]);
    EXPECT_EQ(harvest("2"), most);
    EXPECT_EQ(item(kPaidCoin), 100 - crop["price"] - crop["max_price"]);
    // Five days fill the field no further than most. The total is 3 + 1 yields from the first two
    // harvests and a full field from each of the last two.
    now += 5 * kDay;
    EXPECT_EQ(harvest("0"), most);
    EXPECT_EQ(item(101), 4 * crop["item_num"] + 2 * most);

    // With 9999 of the crop already in store, the request still succeeds but brings in nothing.
    arrange({"item 101 9999", "field 1"});
    EXPECT_EQ(harvest("0"), 0);
}

TEST_F(Garden, FoodBringsTheCatsThatLikeIt) {
    arrange({"food 1 200"});
    // Cat 5 is sent away first, which is why it has no meals in the count at the end.
    ok("quest/start", "quest_id=1&char_ids=[5]");
    std::map<Id, int> meals;
    for (int i = 0; i < 100; ++i) {
        // Clearing the garden makes the hundred rounds independent: visitors of the last meal
        // cannot keep others from coming to this one.
        arrange({"empty-garden"});
        Json answer = ok("garden/food", "food_id=1");
        EXPECT_LT(answer["appears"][0]["start_at"], now + 10);
        std::map<Id, UnixTime> leaves;
        for (const Json& visit : answer["appears"]) {
            // The exchange stores the end of this visit and hands back the end of the same cat's
            // previous one, or 0 for its first. A cat therefore has to leave before it comes
            // again.
            EXPECT_GT(visit["start_at"], std::exchange(leaves[visit["char_id"]], visit["end_at"]));
            EXPECT_LT(visit["start_at"], answer["end_at"]);
        }
        for (const auto& [cat, time] : leaves) ++meals[cat];
        // Cats 6, 7 and 8 exclude one another: at most one of them answers a meal.
        EXPECT_LE(leaves.count(6) + leaves.count(7) + leaves.count(8), 1u);
    }
    EXPECT_EQ(meals[1], 100);
    EXPECT_GT(meals[2], meals[7]);
    EXPECT_EQ(meals[5], 0);
    // One portion goes per meal, so 200 less 100 rounds leaves 100.
    EXPECT_EQ(account().foods[1], 100);
}

TEST_F(Garden, AStrangerIsMetStrokedAndGivenItsPresent) {
    arrange({"visit 6", "present 303 1"});
    EXPECT_EQ(ok("garden/character", "char_ids=[6]")["characters"][0]["is_new"], 1);
    EXPECT_EQ(entry(ok("home/index")["appears"], "char_id", 6)["is_appear"], 1);
    // Standing in the garden is not enough: the cat is refused for an errand here and accepted at
    // the end of the test, once its first order has been completed.
    EXPECT_EQ(status("quest/start", "quest_id=1&char_ids=[6]"), Status::NotAllowed);
    ok("story/check", "story_id=601");

    EXPECT_EQ(ok("stroke", "char_id=6")["mission_id"], 0);
    // Two strokes put stroke_at 3600 seconds ahead, 1800 for each. The third brings up the cat's
    // order, mission 3061.
    EXPECT_EQ(ok("stroke", "char_id=6")["character"]["stroke_at"], now + 3600);
    EXPECT_EQ(ok("stroke", "char_id=6")["mission_id"], 3061);

    // Completing the order raises the cat to level 2, sets friendly back to 0, takes the present
    // and brings up the next story, 602.
    Json handed = ok("mission/complete", "mission_id=3061");
    EXPECT_EQ(entry(handed["characters"], "char_id", 6)["level"], 2);
    EXPECT_EQ(entry(handed["characters"], "char_id", 6)["friendly"], 0);
    EXPECT_EQ(entry(handed["presents"], "present_id", 303)["present_num"], 0);
    EXPECT_EQ(entry(login()["storys"], "story_id", 602)["is_new"], 1);
    ok("quest/start", "quest_id=1&char_ids=[6]");
}

TEST_F(Garden, HeartsComeBackForCoinsAndOnceForEachVideo) {
    arrange({"hearts 1 3", "item 10002 100"});
    const std::string video = "char_id=1&" + signature(settings.saltVideo1, settings.saltVideo2 + "1");
    // The video leaves stroke_at 1800 seconds ahead. Sending the same signed fields again is
    // refused, although there is still time to win back.
    EXPECT_EQ(ok("stroke/video", video)["character"]["stroke_at"], now + 1800);
    EXPECT_EQ(status("stroke/video", video), Status::NotAllowed);
    // Coins bring stroke_at down to now. After that there is nothing to win back, so the second
    // request is refused, and the balance shows a single charge.
    EXPECT_EQ(ok("stroke/add", "char_id=1")["character"]["stroke_at"], now);
    EXPECT_EQ(status("stroke/add", "char_id=1"), Status::NotAllowed);
    EXPECT_EQ(item(kPaidCoin), 100 - masters.constant("stroke.coin"));
}

TEST_F(Garden, MessagesWaitUntilRead) {
    arrange({"empty-garden", "visit 1 -900 600"});
    EXPECT_EQ(login()["messages"][0]["name"], "きなこ");
    // Logging in shows a message without using it up; it is this request that clears it.
    ok("message/read");
    EXPECT_TRUE(login()["messages"].empty());
}

TEST_F(Errands, ThreeTeamsComeBackInTimeForCoinsOrEmptyHanded) {
    arrange({"item 10002 100", "item 10001 0", "errand 3"});
    // Each string completes "quest_id=". Teams are numbered in the order they leave, not by
    // errand: team 2 is on errand 3, and team 3 is on errand 2 with cats 2 and 4.
    for (const char* team : {"1&char_ids=[1]", "3&char_ids=[3]", "2&char_ids=[2,4]"}) {
        ok("quest/start", std::string("quest_id=") + team);
    }
    EXPECT_EQ(status("quest/start", "quest_id=1&char_ids=[5]"), Status::NotAllowed);
    // 570 is 600 less 5 %, that is less 30 seconds.
    EXPECT_EQ(ok("quest/list")["quests"][0]["duration"], 570) << "the straw hat saves 5 %";
    EXPECT_TRUE(entry(ok("home/index")["appears"], "char_id", 1).is_null());

    ok("quest/retire", "team_id=3");
    EXPECT_EQ(entry(ok("home/index")["characters"], "char_id", 2)["quest_id"], 0);

    now += 1900;
    EXPECT_EQ(ok("home/index")["quest_count"], 1);
    Json result = ok("quest/complete", "team_id=1&is_quick=0");
    // The free coins were set to 0 at the start, so the balance now equals the reward.
    EXPECT_EQ(entry(result["rewards"], "object_id", kFreeCoin)["object_num"], item(kFreeCoin));
    EXPECT_EQ(item(kPaidCoin), 100);
    ok("quest/complete", "team_id=2&is_quick=1");
    // Team 2 is called home early, after 1900 seconds, for half the cost of errand 3. Team 1 was
    // back by itself and cost nothing.
    EXPECT_EQ(item(kPaidCoin), 100 - masters["quest_master"].get({{"quest_id", 3}})["cost"] / 2);
    EXPECT_TRUE(ok("quest/list")["quests"].empty());
}

TEST_F(Errands, ATeamThatIsBackCannotBeGivenUpAndStillBringsItsFinds) {
    ok("quest/start", "quest_id=1&char_ids=[1]");
    now += numberOf(ok("quest/list")["quests"][0], "duration");
    const Json teams = ok("quest/list")["quests"];
    // The delays add up, so the team is tried 0, 1 and 3601 seconds after its return. A refusal
    // must leave the list of teams and the cat's errand as they were.
    for (const UnixTime late : {0, 1, 3600}) {
        now += late;
        EXPECT_EQ(status("quest/retire", "team_id=1"), Status::NotAllowed) << late << " s after its time";
        EXPECT_EQ(ok("quest/list")["quests"], teams);
        EXPECT_EQ(entry(ok("home/index")["characters"], "char_id", 1)["quest_id"], 1);
    }
    EXPECT_FALSE(ok("quest/complete", "team_id=1&is_quick=0")["rewards"].empty());
    EXPECT_TRUE(ok("quest/list")["quests"].empty());
}

TEST_F(Errands, ClothesDecideTheOddsAndCatsTheirOwnFinds) {
    // Sends the same cats on errand 2 a hundred times, calling them back at once for coins, and
    // counts failed results and finds of object 103.
    const auto tally = [this](const std::string& cats) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 100; ++i) {
            ok("quest/start", "quest_id=2&char_ids=" + cats);
            Json result = ok("quest/complete", "team_id=1&is_quick=1");
            seen["failures"] += result["result"] == 3;
            seen["eggs"] += !entry(result["rewards"], "object_id", 103).is_null();
        }
        return seen;
    };
    arrange({"item 10002 9999"});
    auto bare = tally("[3]");
    auto dressed = tally("[4]");
    // The rate is per thousand and a hundred errands are run, so a tenth of it is the expected
    // number of failures; a rate of 300 would mean 30, give or take 15.
    EXPECT_NEAR(bare["failures"], masters["quest_master"].get({{"quest_id", 2}})["rate_fail_max"] / 10.0, 15);
    EXPECT_LT(dressed["failures"], 12);
    EXPECT_EQ(bare["eggs"], 0);
    EXPECT_GT(dressed["eggs"], 0);
}

TEST_F(Missions, OpenAreasFieldsAndTheirSuccessors) {
    const auto forest = [this] { return entry(ok("quest/list")["areas"], "area_id", 2)["quest_ids"]; };
    EXPECT_TRUE(forest().empty());
    ok("quest/start", "quest_id=1&char_ids=[1]");
    ok("quest/complete", "team_id=1&is_quick=1");
    Json before = ok("mission/list");
    EXPECT_EQ(entry(before["missions"], "mission_id", 1102)["progress"], 0);
    // Mission 1103 is missing from the list until its predecessor has been completed, not merely
    // fulfilled.
    EXPECT_TRUE(entry(before["missions"], "mission_id", 1103).is_null());

    Json after = ok("mission/completeall", "category=1");
    // Completing the missions has several effects at once: area 2 gets errand 4, field 2 starts to
    // grow, 1101 moves into the history and 1103 appears as new.
    EXPECT_EQ(forest(), Json({4}));
    EXPECT_EQ(entry(after["grows"], "grow_id", 2)["grow_start_at"], now);
    EXPECT_EQ(entry(after["history"], "mission_id", 1101)["completed_at"], now);
    EXPECT_EQ(entry(after["missions"], "mission_id", 1103)["is_new"], 1);
    EXPECT_EQ(entry(after["missions"], "mission_id", 2004)["status"], 2);

    ok("mission/check", "mission_ids=[1103,5]");
    EXPECT_EQ(entry(ok("mission/list")["missions"], "mission_id", 1103)["is_new"], 0);
}

TEST_F(Missions, DailyOnesStartAfreshAtMidnight) {
    const auto open = [this](Id id) { return entry(ok("mission/list")["missions"], "mission_id", id); };
    ok("stroke", "char_id=1");
    ok("mission/complete", "mission_id=2001");
    EXPECT_EQ(open(2002)["progress"], 1);
    EXPECT_TRUE(masters["mission_master"].get({{"mission_id", 2014}}).text("title").starts_with("水曜日"));
    EXPECT_FALSE(open(2014).is_null());

    // Half a day after noon is midnight, the start of Thursday. The daily missions 2001 and 2002
    // begin again and 2014 gives way to 2015, while 1061, which is not a daily one, keeps its
    // progress.
    now += kDay / 2;
    EXPECT_EQ(open(2001)["status"], 2);
    EXPECT_EQ(open(2002)["progress"], 0);
    EXPECT_EQ(open(1061)["progress"], 2);
    EXPECT_TRUE(open(2014).is_null());
    EXPECT_FALSE(open(2015).is_null());
}

TEST_F(Missions, WhatDoesNotFitWaitsInThePresentBox) {
    // The purse is filled to 9999999 first, so the coins of mission 1011 have no room and go to
    // the present box.
    arrange({"no-mail", "item 10001 9999999", "mail 1 3 8 1 2592000"});
    EXPECT_EQ(ok("mission/complete", "mission_id=1011")["completes"][0]["is_mailbox"], 1);
    const auto receiveAll = [this] {
        std::string serials;
        // The Json copy keeps the list alive for the loop; a reference into the temporary answer
        // would dangle.
        for (const Json& mail : Json(ok("mailbox/list")["inbox"])) serials += mail["serial_id"].dump() + ",";
        // The extra 999 belongs to no mail and shows that one bad serial does not spoil the rest.
        return ok("mailbox/receive", "serial_ids=[" + serials + "999]");
    };
    const Count foods = account().foods[2];
    Json answer = receiveAll();
    // One request ends differently for different mails: 0 is received, 1 an unknown serial, 3 a
    // gift that does not fit. What was not received stays in the inbox.
    EXPECT_EQ(entry(answer["receive"], "status", 0)["object_id"], 2);
    EXPECT_EQ(entry(answer["receive"], "status", 1)["serial_id"], 999);
    EXPECT_EQ(entry(answer["receive"], "status", 2)["object_id"], 8);
    EXPECT_EQ(entry(answer["receive"], "status", 3)["object_id"], kFreeCoin);
    EXPECT_EQ(answer["inbox"].size(), 2u);

    // Asking again for a mail already in the history succeeds but gives nothing more: the food has
    // grown by 2, once.
    ok("mailbox/receive", "serial_ids=[" + answer["history"][0]["serial_id"].dump() + "]");
    EXPECT_EQ(account().foods[2], foods + 2);
    // With the purse emptied, the coins that were turned away before can be received.
    arrange({"item 10001 0"});
    EXPECT_EQ(receiveAll()["history"].size(), 2u);
    EXPECT_EQ(item(kFreeCoin), 300);
}

TEST_F(Shop, AReceiptIsCreditedOnceAndGivenCoinsAreSpentFirst) {
    // Three '~' bytes are fn5+ in base64, so this padding makes sure that the receipt contains
    // plus signs, which must reach the service unchanged.
    const StoreReceipt bought = issueReceipt(settings, settings.productIdPrefix + ".uc.item302", std::string(60, '~'));
    const std::string proof = "&receipt=" + Util::base64(bought.receipt, 72) + "&signature=" + bought.signature;
    ASSERT_NE(proof.find('+'), std::string::npos);
    arrange({"item 10002 20", "item 10001 0"});
    // The receipt is for item302, so it cannot pay for goods 305. The refusal does not use it up.
    EXPECT_EQ(status("shop/android", "goods_id=305" + proof), Status::NotAuthorised);
    ok("shop/android", "goods_id=302" + proof);
    // Sending the receipt again is answered as a success, but 20 + 130 = 150 shows that it was
    // credited once.
    ok("shop/android", "goods_id=302" + proof);
    EXPECT_EQ(item(kPaidCoin), 150);

    // The 20 arranged coins count as given, the 130 from the receipt as paid. A pack costs 10: the
    // first leaves 10 given and 130 paid; the next three take those 10 and then 20 paid ones,
    // leaving 110.
    ok("shop/buy", "goods_id=201&goods_num=1&payment_id=3");
    EXPECT_EQ(ok("payment/coin")["pay"], 130);
    ok("shop/buy", "goods_id=201&goods_num=3&payment_id=3");
    EXPECT_EQ(ok("payment/coin")["pay"], 110);
    EXPECT_EQ(ok("payment/coin")["free"], 0);
    EXPECT_EQ(item(kFreeCoin), 4000);

    arrange({"food 1 998"});
    EXPECT_EQ(status("shop/buy", "goods_id=101&goods_num=2&payment_id=2"), Status::OverLimit);
}

TEST_F(Shop, MinorsHaveAMonthlyLimit) {
    // The month of birth decides, seen from April 2026. Born in May 2010 is still 15, where the
    // purchase fits after 4880 but not after 4881; born in April 2010 is 16 and has more room.
    // Born in May 2006 is 19 and limited, in April 2006 is 20 and not.
    const std::tuple<const char*, const char*, int> cases[] = {{"birthday 201005", "spent 4880", 0},
                                                               {"birthday 201005", "spent 4881", 1},
                                                               {"birthday 201004", "spent 4881", 0},
                                                               {"birthday 200605", "spent 20000", 1},
                                                               {"birthday 200604", "spent 99999", 0}};
    for (const auto& [birthday, spent, isLimit] : cases) {
        arrange({birthday, spent});
        EXPECT_EQ(ok("shop/check", "goods_id=301&goods_num=1&payment_id=11")["is_limit"], isLimit) << birthday << spent;
    }
}

TEST_F(Shop, OneDrawADayIsFree) {
    // The offer of type 1 in the first gacha, or null once today's free draw is taken.
    const auto freeOffer = [this] {
        return entry(entry(ok("gacha/list")["gachas"], "gacha_id", 1)["payment"], "type", 1);
    };
    const std::string draw = "gacha_id=1&payment_id=1&play_times=1";
    const Account before = account();
    EXPECT_EQ(ok("gacha/play", draw)["equips"].size(), before.equips.size() + 1);
    EXPECT_EQ(account().items, before.items);
    EXPECT_TRUE(freeOffer().is_null());
    EXPECT_EQ(status("gacha/play", draw), Status::NotAllowed);
    now += kDay;
    EXPECT_FALSE(freeOffer().is_null());
}

TEST_F(Shop, DrawsFollowTheWeightsOfTheBox) {
    Account nobody;
    Dice dice(1);
    Player drawer(nobody, masters, dice, now);
    // The weights add up to 10, so 20,000 draws should give 2,000 times the weight: 2,000, 4,000
    // and 14,000. The row of weight 0 must not turn up, which leaves three different rates.
    const Table box("box", "rate\n1\n0\n2\n7\n");
    const Rows prizes = box.where({});
    std::map<Count, int> drawsByRate;
    for (int i = 0; i < 20'000; ++i) ++drawsByRate[drawer.draw(prizes)["rate"]];
    EXPECT_EQ(drawsByRate.size(), 3u);
    for (const auto& [rate, draws] : drawsByRate) EXPECT_NEAR(draws, rate * 2'000, 300) << rate;
}

TEST_F(Shop, ClothesOverTheLimitGoToThePresentBox) {
    // Filling up to 496 pieces leaves room for 4 of the 10 drawn; the other 6 are mailed.
    arrange({"no-mail", "item 10002 300", "clothes " + std::to_string(496 - account().equips.size())});
    Json answer = ok("gacha/play", "gacha_id=2&payment_id=3&play_times=10");
    int mailed = 0;
    for (const Json& prize : answer["rewards"]) {
        EXPECT_TRUE(masters["gacha_box"].find({{"box_id", 2}, {"object_id", prize["object_id"].get<Id>()}})) << prize;
        mailed += prize["is_mailbox"] == 1;
    }
    EXPECT_EQ(answer["equips"].size(), 500u);
    EXPECT_EQ(mailed, 6);
    EXPECT_EQ(account().mails.size(), 6u);
    EXPECT_EQ(item(kPaidCoin), 0);
}

TEST_F(Atelier, StrengthensUpToTheRaritysLevel) {
    arrange({"item 10001 1000"});
    // Pieces 2 and 5 are used up to strengthen piece 3, at 10 coins for each: 1000 - 20 = 980.
    Json piece = entry(ok("equip/reinforce", "serial_id=3&serial_ids=[2,5]")["equips"], "serial_id", 3);
    EXPECT_EQ(piece["exp"], 80);
    EXPECT_EQ(piece["level"], 3);
    EXPECT_EQ(piece["atk"], 43);
    EXPECT_EQ(item(kFreeCoin), 980);
    EXPECT_FALSE(account().equips.contains(5));

    const std::string buttons = R"(serial_id=3&materials=[{"item_id":5003, "item_num":25}])";
    piece = entry(ok("equip/reinforce", buttons)["equips"], "serial_id", 3);
    EXPECT_EQ(piece["level"], 10);
    // The 25 buttons cost 3 coins apiece and take the piece to level 10. Repeating the request
    // from there is refused.
    EXPECT_EQ(piece["atk"], 90);
    EXPECT_EQ(item(kFreeCoin), 980 - 3 * 25);
    EXPECT_EQ(status("equip/reinforce", buttons), Status::NotAllowed);

    // Serial 0 leaves a slot empty, so the cat's atk is that of piece 3 alone.
    ok("char/equip", R"(char_id=3&equips=[{"serial_id":"0","type":1},{"serial_id":"3","type":2}])");
    EXPECT_EQ(entry(ok("home/index")["characters"], "char_id", 3)["atk"], 90);
}

TEST_F(Atelier, CraftsAndSells) {
    arrange({"item 101 2", "item 204 3", "item 10001 70", "food 1 0", "present 301 0"});
    Json cooked = ok("food/create", "food_id=1");
    EXPECT_EQ(entry(cooked["foods"], "food_id", 1)["food_num"], 1);
    EXPECT_EQ(entry(cooked["items"], "item_id", 101)["item_num"], 0);
    ok("goods/create", "present_id=301");
    // Cooking and crafting together use up exactly the 70 coins, so the sales below start from an
    // empty purse.
    EXPECT_EQ(item(kFreeCoin), 0);

    ok("atelier/sale", R"(data={"presents":[{"present_id":301, "present_num":1}]})");
    ok("atelier/sale", R"(data={"items":[{"item_id":204, "item_num":1},{"item_id":102, "item_num":2}]})");
    ok("atelier/sale", R"(data={"equips":[2,3]})");
    // In the order of the sales: 25 for the present, 10 for one item 204, 8 for each of two items
    // 102, and the table's price for two pieces of level 1.
    EXPECT_EQ(item(kFreeCoin),
              25 + 10 + 2 * 8 + 2 * masters["equip_price"].get({{"level", 1}, {"rarity", 1}})["price"]);

    // A sale into a full purse is refused; its coins are not sent to the present box.
    arrange({"item 10001 9999999"});
    EXPECT_EQ(status("atelier/sale", R"(data={"equips":[5]})"), Status::OverLimit);
}

}  // namespace
}  // namespace server
