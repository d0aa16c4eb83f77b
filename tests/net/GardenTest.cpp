/*
 * Checks what the server's answers about cats, food, strokes, harvests and quests do to the
 * player's tables, the backyard, the screen and the phone's notifications. A test scripts an
 * answer by endpoint, sends the call through an API singleton and runs settle(); only then can the
 * effects be read. The fixture's clock stands at 1000, so expected delays count from there unless
 * an answer carries another server time. An expected notification reads as its text, the delay in
 * seconds and the notification id.
 */
#include "data/master/MCharacter.h"
#include "data/master/MGrow.h"
#include "data/master/MQuest.h"
#include "data/player/TFood.h"
#include "data/player/TMission.h"
#include "engine/services/UserDefault.h"
#include "net/CatApi.h"
#include "net/HarvestApi.h"
#include "net/HomeApi.h"
#include "net/PlatformUtils.h"
#include "net/QuestApi.h"
#include "net/ScriptedServer.h"

#include <fmt/format.h>

#include <functional>

namespace Network {
namespace {

using namespace DataBase;

class Garden : public Online {
protected:
    Garden() {
        now = 1000;
        fill<MCharacterDao>(R"([{"char_id":1, "name":"きなこ"}, {"char_id":2, "name":"ましろ"}])");
        // Cat 3 has a player row but no master row, and the rows of cats 2 and 3 leave out the
        // level.
        fill<TCharacterDao>(R"([{"char_id":1, "level":3}, {"char_id":2}, {"char_id":3}])");
        fill<MFoodDao>(R"([{"food_id":5, "duration":600}, {"food_id":6, "duration":60}])");
    }

    // Builds one entry of an answer's "appears" list. fmt turns doubled braces into literal ones,
    // so the outer pair becomes the JSON object.
    static std::string visit(Id cat, int start, int end, Id message = 0) {
        return fmt::format(R"({{"char_id":{}, "start_at":{}, "end_at":{}, "message_id":{}}})", cat, start, end,
                           message);
    }

    // Returns after settle(), so the visits are already in place. By default the server's time
    // equals the device's 1000; pass another to set the two clocks apart.
    void enterHome(const Strings& visits, UnixTime serverTime = 1000) {
        answer("home/index",
               fmt::format(R"({{"status":0, "time":{}, "appears":[{}]}})", serverTime, fmt::join(visits, ",")));
        HomeApi::getInstance()->sendApi();
        settle();
    }

    // Returns a copy of the row as it is now; a copy taken before settle() does not follow later
    // changes.
    static TCharacter cat(Id id) { return TCharacterDao::getInstance()->selectById(id); }
    Strings notifications() const { return phone->callsOf("showLocalNotification"); }

    CatApi* cats = CatApi::getInstance();
    Backyard* backyard = Backyard::getInstance();
};

// By the server's 900, cat 2 comes in 1200 - 900 = 300 seconds and cat 1 returns in 2000 - 900 =
// 1100; the device's 1000 would give 200 and 1000. The ids are 3000 plus the cat's id. Cat 1's
// visit from 800 has already begun and is not announced.
TEST_F(Garden, VisitsAndTheirNotificationsFollowTheServersClock) {
    // Cat 3's visit at 1100 is still ahead, but with this setting off no notification is expected
    // for it.
    engine::UserDefault::getInstance()->setBoolForKey("pVisit.3", false);
    // The device runs 100 seconds ahead, so by its own clock the first visit of cat 1 is over.
    enterHome({visit(2, 1200, 1300), visit(1, 800, 950), visit(1, 2000, 2100), visit(3, 1100, 1150)}, 900);

    const auto visitors = cats->getTCharacterList();
    ASSERT_EQ(visitors.size(), 3u);
    // The visit in the answer has no level, so the 3 has to come from the player's row of the cat.
    EXPECT_EQ(std::tuple(visitors[0].char_id, visitors[0].start_at, visitors[0].level), std::tuple(1, 800, 3));
    EXPECT_EQ(visitors[1].char_id, 3);
    // Of cat 1's two visits the lookup gives the later one. An id without a visit gives a blank
    // cat with id 0.
    EXPECT_EQ(cats->getTCharacter(1).start_at, 2000);
    EXPECT_EQ(cats->getTCharacter(9).char_id, 0);
    EXPECT_EQ(notifications(), (Strings{"ましろ is here 300 3002", "きなこ is here 1100 3001"}));

    // The mark belongs to one visit, not to the cat: the visit from 800 gets it, the one from 2000
    // stays at 0.
    cats->updateIsAppearCharDispDataList(visitors[0]);
    EXPECT_EQ(cats->getTCharacterList()[0].is_appear, 1);
    EXPECT_EQ(cats->getTCharacter(1).is_appear, 0);
}

// The absence runs from the logout at 100 to the present 1000. Cat 7 came at 50 and cat 8 leaves
// at 1100, so neither visit lies within it. Six visits do, made by five different cats, and five
// appearances are expected.
TEST_F(Garden, OnlyVisitsWhollyWithinTheAbsenceLeaveMessagesAndTheseWaitUntilRead) {
    Strings visits{visit(1, 300, 350), visit(7, 50, 300), visit(8, 900, 1100)};
    for (Id id = 1; id <= 5; ++id) {
        visits.push_back(visit(id, 200, 250, id));
        MCharacterMessage message;
        message.message_id = message.char_id = id;
        MCharacterMessageDao::getInstance()->updateEntity(message);
    }
    PlatformUtils::getInstance()->setLogoutTime(100);
    enterHome(visits);
    EXPECT_TRUE(CatApi::isCatMessage());
    EXPECT_EQ(backyard->catMessageAppear.size(), 5u);
    EXPECT_EQ(backyard->catMessageNormal.size(), 4u);

    // A new home answer with a single visit must not replace the five unread entries, even when
    // the lists are asked for again.
    enterHome({visit(2, 200, 250)});
    cats->makeCatMessage(false);
    EXPECT_EQ(backyard->catMessageAppear.size(), 5u);

    // settle() has to follow, because a request sent while this one is in flight would be dropped.
    cats->messageRead();
    settle();
    enterHome({visit(2, 200, 250)});
    // Nothing is pending until makeCatMessage() runs, whereas the first entry after the logout
    // filled the lists by itself.
    EXPECT_FALSE(CatApi::isCatMessage());
    cats->makeCatMessage(false);
    ASSERT_EQ(backyard->catMessageAppear.size(), 1u);
    EXPECT_EQ(backyard->catMessageAppear[0].message, "ましろが裏庭に遊びに来ました。");
}

// The answer's food_id decides which food is taken, as no food is set on the API here. Food 5 goes
// from 3 to 1 over two rounds and leaves cat word 1 saved both times; the change to food 6 clears
// it.
TEST_F(Garden, FoodIsUsedUpAndOnlyOtherFoodBringsTheCutInsBack) {
    fill<TFoodDao>(R"([{"food_id":5, "food_num":3}, {"food_id":6, "food_num":1}])");
    PlatformUtils::getInstance()->saveCatWord(1);
    for (const Id food : {5, 5, 6}) {
        answer("garden/food", fmt::format(R"({{"status":0, "food_id":{}, "start_at":1000, "end_at":1600}})", food));
        cats->gardenFood();
        settle();
        // Despite its name, use_start_st holds the time at which the food ends.
        EXPECT_EQ(std::pair(screen->food.food_id, screen->food.use_start_st), std::pair(food, UnixTime{1600}));
        EXPECT_EQ(PlatformUtils::getInstance()->isCatWord(1), food == 5);
    }
    EXPECT_TRUE(cats->getUseFood());
    EXPECT_EQ(TFoodDao::getInstance()->selectById(5).food_num, 1);
    EXPECT_EQ(notifications().back(), "きなこ is hungry 600 2000");

    // An empty food object means that no food is out, which the screen shows as id -1.
    answer("home/index", R"({"status":0, "food":{}})");
    HomeApi::getInstance()->sendApi();
    settle();
    EXPECT_EQ(screen->food.food_id, -1);
}

// The answer's end is compared with the present 1000. An end of 1030 gives a delay of 30, although
// 60 seconds from the start at 700 are long over. An end of exactly 1000 already counts as gone.
TEST_F(Garden, TheFoodNotificationComesWhenTheFoodEndsAndNotForFoodAlreadyGone) {
    // Food 6 lasts 60 seconds by its master row; the answer's own end is what counts.
    const struct {
        UnixTime startAt, endAt;
        Strings posted;
    } cases[] = {
        {1000, 1600, {"きなこ is hungry 600 2000"}},
        {700, 1030, {"きなこ is hungry 30 2000"}},
        {400, 1000, {}},
        {100, 700, {}},
    };
    for (const auto& [startAt, endAt, posted] : cases) {
        SCOPED_TRACE(fmt::format("food from {} to {}", startAt, endAt));
        fill<TFoodDao>(R"([{"food_id":6, "food_num":2}])");
        // Puts food 5 out until 1300, so that there is an earlier food to replace or to keep.
        MFood before = MFoodDao::getInstance()->selectById(5);
        before.use_start_st = 1300;
        screen->food = before;
        // The record of calls runs on across the cases, so the last case's calls must go before
        // new ones are counted.
        phone->calls.clear();

        answer("garden/food",
               fmt::format(R"({{"status":0, "food_id":6, "start_at":{}, "end_at":{}}})", startAt, endAt));
        cats->gardenFood();
        settle();
        EXPECT_EQ(notifications(), posted);
        EXPECT_EQ(phone->callsOf("cancelLocalNotification").size(), posted.size()) << "the earlier food's stays";
        EXPECT_EQ(screen->food.food_id, posted.empty() ? 5 : 6);
        // The stock drops from 2 to 1 even when the food was over before its answer came.
        EXPECT_EQ(TFoodDao::getInstance()->selectById(6).food_num, 1);
    }
}

// The food's answer brings its own list of visits. makeCatMessage() must leave that list in place
// and not go back to the home screen's, which lacks cat 1. Cat 2's visit is in both and is still
// listed once.
TEST_F(Garden, TheVisitsThatFoodDrawsOutlastAReturnFromTheBackground) {
    fill<TFoodDao>(R"([{"food_id":5, "food_num":1}])");
    enterHome({visit(2, 900, 1300)});
    answer("garden/food",
           fmt::format(R"({{"status":0, "food_id":5, "start_at":1000, "end_at":1600, "appears":[{},{}]}})",
                       visit(2, 900, 1300), visit(1, 1000, 1600)));
    cats->gardenFood();
    settle();
    cats->makeCatMessage(false);
    const auto visitors = cats->getTCharacterList();
    ASSERT_EQ(visitors.size(), 2u);
    EXPECT_EQ(std::pair(visitors[1].char_id, visitors[1].end_at), std::pair(Id{1}, UnixTime{1600}));
}

// The answer's mission_id is kept in the backyard as the order and also gets a mission row in
// progress, though the test puts no such row there beforehand.
TEST_F(Garden, AStrokeRaisesTheCatAndMayBringAnOrder) {
    answer("stroke",
           R"({"status":0, "mission_id":31, "character":{"char_id":1, "level":4, "friendly":9, "stroke_at":1500}})");
    cats->sendStroke();
    settle();
    EXPECT_EQ(std::tuple(cat(1).level, cat(1).friendly, cat(1).stroke_at), std::tuple(4, 9, 1500));
    EXPECT_EQ(backyard->orderMissionId, 31);
    EXPECT_EQ(TMissionDao::getInstance()->selectById(31).status, MissionStatus::InProgress);
}

// An absent or null field keeps the stored 3, 7 or 1200. A field that is present wins, even a
// stroke_at of 1000 that lies before the stored time.
TEST_F(Garden, AStrokeKeepsTheLevelFriendshipAndStrokeTimeThatItsAnswerLeavesOut) {
    const struct {
        std::string path;
        void (CatApi::*send)();
        std::string character;
        int level, friendly;
        UnixTime strokeAt;
    } cases[] = {
        {"stroke", &CatApi::sendStroke, R"({"char_id":1, "level":4, "friendly":9, "stroke_at":1500})", 4, 9, 1500},
        {"stroke", &CatApi::sendStroke, R"({"char_id":1, "friendly":9})", 3, 9, 1200},
        {"stroke", &CatApi::sendStroke, R"({"char_id":1, "level":4})", 4, 7, 1200},
        {"stroke", &CatApi::sendStroke, R"({"char_id":1, "level":null, "friendly":null, "stroke_at":null})", 3, 7,
         1200},
        {"stroke", &CatApi::sendStroke, R"({"char_id":1})", 3, 7, 1200},
        {"stroke/add", &CatApi::sendStrokeAdd, R"({"char_id":1, "stroke_at":1000})", 3, 7, 1000},
        {"stroke/add", &CatApi::sendStrokeAdd, R"({"char_id":1})", 3, 7, 1200},
        {"stroke/video", &CatApi::sendStrokeVideo, R"({"char_id":1, "stroke_at":2800})", 3, 7, 2800},
        {"stroke/video", &CatApi::sendStrokeVideo, R"({"char_id":1})", 3, 7, 1200},
    };
    for (const auto& [path, send, character, level, friendly, strokeAt] : cases) {
        SCOPED_TRACE(path + " " + character);
        // Restored for each case, or a level raised by one case would look like a kept level in
        // the next.
        fill<TCharacterDao>(R"([{"char_id":1, "level":3, "friendly":7, "stroke_at":1200}])");
        answer(path, fmt::format(R"({{"status":0, "character":{}}})", character));
        std::invoke(send, cats);
        settle();
        EXPECT_EQ(std::tuple(cat(1).level, cat(1).friendly, cat(1).stroke_at), std::tuple(level, friendly, strokeAt));
    }
}

// Grow 7 yields 3 items by its master row, so a harvest of 3 is complete and one of 1 counts as
// truncated. An answer without harvests is an error: it leads home, and its item count of 0 is not
// stored, so 99 remains.
TEST_F(Garden, AHarvestTellsAFullStoreFromAnEmptyAnswer) {
    fill<MGrowDao>(R"([{"grow_id":7, "item_num":3}])");
    auto* api = HarvestApi::getInstance();
    const auto harvest = [&](const std::string& harvests, int held) {
        answer("garden/harvest",
               fmt::format(R"({{"status":0, "harvests":[{}], "items":[{{"item_id":9, "item_num":{}}}]}})", harvests,
                           held));
        api->sendApi(7, HarvestApi::UseCoinType::None);
        settle();
    };
    harvest(R"({"item_num":3})", 98);
    EXPECT_FALSE(api->isTruncationHarvestItem());
    harvest(R"({"item_num":1})", 99);
    EXPECT_TRUE(api->isTruncationHarvestItem());
    harvest("", 0);
    EXPECT_EQ(screen->popups, Strings{"error to home"});
    EXPECT_EQ(itemCount(9), 99);
}

TEST_F(Garden, CatsAreAwayUntilTheirOwnTeamFinishesOrRetires) {
    fill<MQuestDao>(R"([{"quest_id":101, "duration":900}])");
    auto* api = QuestApi::getInstance();
    // The quest and the team are read from the API object, so the setters have to come before the
    // send.
    const auto start = [&](std::vector<Id> team) {
        api->setQuestId(101);
        api->setCharaIdList(std::move(team));
        api->sendQuestStart();
        settle();
    };
    const auto away = [] { return std::vector{cat(1).quest_id != 0, cat(2).quest_id != 0, cat(3).quest_id != 0}; };
    start({2, 3});
    start({1});
    // The text names the team's first cat and adds たち when there are more. The delay is the
    // quest's duration, and both teams use id 4000.
    EXPECT_EQ(notifications(), (Strings{"ましろたち came home 900 4000", "きなこ came home 900 4000"}));

    // The cats named in the answer come home; their ids may be text. The reward of 0 pieces is
    // left out, so one remains.
    answer("quest/complete", R"({"status":0, "characters":["1"], "rewards":[{"object_num":0}, {"object_num":2}]})");
    api->sendQuestComplete();
    settle();
    EXPECT_EQ(away(), (std::vector{false, true, true}));
    EXPECT_EQ(api->getRewards().size(), 1u);

    // With cat 1 away again, a retirement that brought back more than its own team would show.
    start({1});
    answer("quest/list",
           R"({"status":0, "quests":[{"team_id":1, "characters":[1]}, {"team_id":2, "characters":[2,3]}]})");
    api->sendQuestList();
    settle();
    // The retire call sends only the team's id. Which cats belong to team 2 is known from the list
    // answered just before, so the list has to be loaded first.
    api->setTeamId(2);
    api->sendQuestRetire();
    settle();
    EXPECT_EQ(away(), (std::vector{true, false, false}));
}

}  // namespace
}  // namespace Network
