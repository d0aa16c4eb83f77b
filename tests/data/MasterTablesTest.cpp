/*
 * Fills the master tables from small CSV texts and checks what their lookups return. A typical
 * test passes a header and a few rows to load, takes back the filled DAO and asks it by id, by
 * column or by period. Lookups that join tables reach the other DAOs through their singletons, so
 * those tables have to be loaded before the question is asked. Rows are often given out of key
 * order, so the expected lists also show the order in which a lookup answers.
 */
#include "data/Tables.h"
#include "data/master/MBanner.h"
#include "data/master/MCharacter.h"
#include "data/master/MConstant.h"
#include "data/master/MCutIn.h"
#include "data/master/MEquip.h"
#include "data/master/MEvent.h"
#include "data/master/MFood.h"
#include "data/master/MGacha.h"
#include "data/master/MGrow.h"
#include "data/master/MItem.h"
#include "data/master/MMission.h"
#include "data/master/MPresent.h"
#include "data/master/MQuest.h"
#include "data/master/MQuestReport.h"
#include "data/master/MQuestReward.h"
#include "data/master/MShop.h"
#include "data/master/MSkill.h"
#include "data/master/MStory.h"
#include "data/master/MStoryScript.h"
#include "data/master/MTutorialStory.h"
#include "data/player/TQuest.h"
#include "data/player/TStory.h"
#include "engine/base/Random.h"

#include <set>

namespace DataBase {
namespace {

using MasterTables = Tables;

// Collects the distinct results of 100 draws. The fixed seed makes a run repeatable, and a result
// that is absent from the set is taken as one that cannot be drawn.
template <class Draw>
auto allOutcomes(const Draw& draw) {
    engine::Random::seed(1);
    std::set<decltype(draw())> outcomes;
    for (int round = 0; round < 100; ++round) outcomes.insert(draw());
    return outcomes;
}

// The header names one column twice and one that the table does not know, and the first row has a
// cell too many. The later of the two name cells wins, and the other extras are ignored.
TEST_F(MasterTables, CellsReachTheirFieldsByColumnName) {
    const auto& items = load<MItemDao>(
        "name,unknown,item_id,name,sale_price,effect_start_st\n"
        "early,?,5000000000,late, -12yen,2100-01-01 09:00:00,surplus\n"
        "early,?,5000000000,repeated key,1,\n"
        "early,?,no number,zero,none,\n");

    // Three rows give two ids: the repeated key is dropped in favour of the first row, and "no
    // number" reads as 0. The large id does not fit into 32 bits, so it also shows that keys are
    // held wider.
    EXPECT_EQ(idsOf(items.selectAll(), &MItem::item_id), (Ids{0, 5'000'000'000}));
    const MItem item = items.selectById(5'000'000'000);
    EXPECT_EQ(item.name, "late");
    // The leading blank and the trailing "yen" are both skipped around the number.
    EXPECT_EQ(item.sale_price, -12);
    // This is midnight UTC on 2100-01-01, so the 09:00 in the cell is read as a time nine hours
    // ahead of UTC.
    EXPECT_EQ(item.effect_start_st, 4'102'444'800);
    EXPECT_EQ(item.type, ItemType::None);
    EXPECT_EQ(items.selectById(0).sale_price, 0);
    EXPECT_EQ(items.selectById(1).item_id, -1);
}

// Callers tell a missing row by these, and they differ from table to table.
TEST_F(MasterTables, AMissingRowHasTheDefaultsOfItsOwnTable) {
    // Brings enums and numbers to one type, so that the defaults of a row can be compared as a
    // single list.
    const auto id = [](auto field) { return static_cast<Id>(field); };
    const MItem item = MItemDao::getInstance()->selectById(1);
    const MEquip equip = MEquipDao::getInstance()->selectById(1);
    const MFoodMaterial ingredient = MFoodMaterialDao::getInstance()->selectById(1, 1);
    const MGrow field = MGrowDao::getInstance()->selectById(1);
    const MPresent present = MPresentDao::getInstance()->selectById(1);
    const MGacha gacha = MGachaDao::getInstance()->selectById(1);
    const MCutIn cutIn = MCutInDao::getInstance()->selectById(1);
    const MStoryScript line = MStoryScriptDao::getInstance()->selectById(1);
    const MEvent event = MEventDao::getInstance()->selectById(1);
    const MBanner banner = MBannerDao::getInstance()->selectById(1);
    // Nothing is loaded here, so each lookup misses. Code that tests for -1 works for an item but
    // not for a present, a cat or a shop entry, whose missing id is 0.
    const std::tuple<const char*, Ids, Ids> cases[] = {
        {"item", {item.item_id, id(item.type), id(item.acquisition_id)}, {-1, 4, 4}},
        {"equip", {equip.equip_id, equip.group_id, id(equip.type)}, {-1, -1, 0}},
        {"equip level", {MEquipLevelDao::getInstance()->selectById(1).level}, {-1}},
        {"skill", {MSkillDao::getInstance()->selectById(1).skill_id}, {-1}},
        {"food", {MFoodDao::getInstance()->selectById(1).food_id}, {-1}},
        {"food ingredient", {ingredient.food_id, ingredient.item_id}, {-1, -1}},
        {"field", {field.grow_id, field.item_id}, {-1, -1}},
        {"present", {present.present_id, id(present.present_type)}, {0, 2}},
        {"gacha", {gacha.gacha_id, gacha.box_id}, {-1, 0}},
        {"prize", {MGachaBoxDao::getInstance()->selectById(1, 1).box_id}, {-1}},
        {"cut-in",
         {cutIn.cutin_id, id(cutIn.cutin_type), cutIn.char_id, cutIn.costume_id, cutIn.motion_id},
         {-1, 5, -1, -1, -1}},
        {"story line", {line.story_script_id, line.left.char_id, line.right.costume_id}, {-1, -1, -1}},
        {"tutorial line", {MTutorialStoryDao::getInstance()->selectById(1).navi_position}, {1}},
        {"mission", {MMissionDao::getInstance()->selectById(1).mission_id}, {-1}},
        {"event", {event.event_id, event.type}, {-1, 2}},
        {"banner", {banner.banner_id, id(banner.action)}, {-1, 2}},
        {"cat, episode, shop entry, errand",
         {MCharacterDao::getInstance()->selectById(1).char_id, MStoryDao::getInstance()->selectById(1).story_id,
          MShopDao::getInstance()->selectById(1).goods_id, MQuestDao::getInstance()->selectById(1).quest_id},
         {0, 0, 0, 0}},
        {"player's episode", {TStoryDao::getInstance()->selectById(1).story_id}, {-1}},
        {"player's errand", {TQuestDao::getInstance()->selectById(1).status_type}, {2}},
    };
    for (const auto& [table, fields, defaults] : cases) EXPECT_EQ(fields, defaults) << table;
}

TEST_F(MasterTables, LookupsByAColumnTakeTheFirstRowInKeyOrder) {
    // Rows 3 and 1 both hold item 7; key order makes row 1 the answer although row 3 stands first
    // in the text.
    const auto& fields = load<MGrowDao>("grow_id,item_id\n3,7\n1,7\n2,8");
    // The key is the cat and then the level, so for mission 50 the row of cat 1 at level 3 comes
    // before that of cat 2 at level 1.
    const auto& orders = load<MCharacterMissionDao>("char_id,level,mission_id\n2,1,50\n1,3,50\n1,4,60");
    // The two lookups differ in the object type they accept: for object 7 one passes over row 3,
    // which has type 12, and finds row 4 with type 11, while the other returns row 3.
    const auto& rewards = load<MMissionRewardDao>("mission_id,object_type,object_id\n5,11,7\n3,12,7\n4,11,7");
    // Mission 2 names mission 1 as its precondition, so 1 is needed by another mission and 2 is
    // not.
    const auto& missions = load<MMissionDao>("mission_id,category,need_mission_id\n1,1,0\n2,2,1");
    const Ids cases[][2] = {
        {{fields.selectByItemId(7).grow_id, fields.selectByItemId(9).grow_id}, {1, -1}},
        {{orders.selectByMissionId(50).level, orders.getCatId(50), orders.getCatId(99)}, {3, 1, 0}},
        {{rewards.getQuestMMissionReward(7).mission_id, rewards.getQuestMMissionReward(8).mission_id}, {4, 0}},
        {{rewards.selectMissionRewardByGrow(7).mission_id}, {3}},
        {{missions.getMissionByCategory(1, MissionType::Normal).mission_id,
          missions.getMissionByCategory(1, MissionType::Daily).mission_id},
         {1, -1}},
        {{missions.isNeedMissionId(1), missions.isNeedMissionId(2)}, {1, 0}},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
}

TEST_F(MasterTables, ClothesPricesAreKeyedByTheLowBitsOfTheRarity) {
    const auto& prices = load<MEquipPriceDao>("level,rarity,price\n2,1,300\n2,2,500");
    EXPECT_EQ(prices.selectById(2, 1).price, 300);
    // The low 32 bits of this rarity are 2, so it finds the price of rarity 2.
    EXPECT_EQ(prices.selectById(2, (std::int64_t{1} << 32) + 2).price, 500);
    EXPECT_FALSE(prices.isById(3, 1));

    const auto& clothes = load<MEquipDao>("equip_id,rarity\n10,3\n20,1\n30,3\n40,2");
    // Sorted by rarity 1, 2, 3, 3. The two clothes of rarity 3 come out as 10 before 30 although
    // 30 was asked for first, and the unknown 99 is left out.
    EXPECT_EQ(idsOf(clothes.selectSortRarity({30, 99, 10, 20, 40}), &MEquip::equip_id), (Ids{20, 40, 10, 30}));
}

TEST_F(MasterTables, RecipesAreGroupedByWhatTheyMake) {
    const auto& foodRecipes = load<MFoodMaterialDao>("food_id,item_id,item_num\n2,9,1\n1,8,2\n2,3,4");
    std::map<Id, Ids> grouped;
    for (const auto& [food, ingredients] : foodRecipes.selectAllGroupByFoodId())
        grouped[food] = idsOf(ingredients, &MFoodMaterial::item_id);
    // Ingredients follow the item id within a food, so 3 comes before 9 against the order of the
    // text.
    EXPECT_EQ(grouped, (std::map<Id, Ids>{{1, {8}}, {2, {3, 9}}}));
    EXPECT_TRUE(foodRecipes.selectByFoodId(3).empty());

    const auto& presentRecipes = load<MPresentMaterialDao>("present_id,item_id\n5,9\n5,3\n6,1");
    EXPECT_EQ(idsOf(presentRecipes.selectByPresentId(5), &MPresentMaterial::item_id), (Ids{3, 9}));
    EXPECT_TRUE(presentRecipes.selectByPresentId(7).empty());

    // The lookup below joins these two tables through their singletons, so both must be filled
    // before it runs.
    load<MFoodDao>("food_id\n1\n2");
    load<MFoodCharacterFavoriteDao>("food_id,char_id,rank\n2,4,5\n2,5,1");
    Ids ranks;
    for (const auto& [food, liking] : MFoodDao::getInstance()->getFavoriteDataList(4)) ranks.push_back(liking.rank);
    // Food 1 has no liking for cat 4 and is still listed, with rank 0. The rank 1 that cat 5 gives
    // food 2 must not appear.
    EXPECT_EQ(ranks, (Ids{0, 5}));
}

TEST_F(MasterTables, OnlyZeroAndFalseSwitchAFlagOff) {
    // Row 3 has an empty cell and row 4 the word in capitals, and both count as on.
    const auto& lines = load<MTutorialStoryDao>("tutorial_story_script_id,is_shield\n1,0\n2,false\n3,\n4,FALSE\n5,1");
    const auto shielded = lines.select([](const MTutorialStory& line) { return line.is_shield; });
    EXPECT_EQ(idsOf(shielded, &MTutorialStory::tutorial_story_script_id), (Ids{3, 4, 5}));
}

TEST_F(MasterTables, AnEndCountsOnlyWithAStart) {
    // Begins with a comma because each table puts the name of its own id column in front. Row 1
    // has an end without a start, so its end reads as 0, while row 2 keeps its end, which equals
    // the sandbox's present time.
    const std::string rows = ",start_at,end_at\n1,,2026-04-01 12:00:00\n2,2026-01-01 00:00:00,2026-04-01 12:00:00";
    EXPECT_EQ(idsOf(load<MSkillDao>("skill_id" + rows).selectAll(), &MSkill::end_at), (Ids{0, Sandbox::kNow}));
    EXPECT_EQ(idsOf(load<MMissionDao>("mission_id" + rows).selectAll(), &MMission::end_at), (Ids{0, Sandbox::kNow}));
}

TEST_F(MasterTables, AnyPeriodMakesAnEventPresent) {
    // Rows 3 to 6 each fill a different one of the four start columns, and one is enough. A 0, an
    // empty cell or the -5 of row 2 does not count as a period.
    const auto& presents = load<MPresentDao>(
        "present_id,create_start_at,create_start_st,use_start_at,use_start_st\n"
        "1,,,0,\n2,,,-5,\n3,2026-01-01 00:00:00,,,\n4,,2026-01-01 00:00:00,,\n5,,,1,\n6,,,,1");
    EXPECT_EQ(idsOf(presents.selectAllPresentType(PresentType::Event), &MPresent::present_id), (Ids{3, 4, 5, 6}));
    EXPECT_EQ(idsOf(presents.selectAllPresentType(PresentType::Normal), &MPresent::present_id), (Ids{1, 2}));
    EXPECT_EQ(presents.selectById(7).present_type, PresentType::None);
}

TEST_F(MasterTables, ValueMapsHoldWideNumbersAsText) {
    const MFood food =
        load<MFoodDao>("food_id,name,cost,display_position,use_start_st\n3,さば,40,2,2100-01-01 09:00:00")
            .selectById(3);
    // The ids, cost and times come out as text and display_position as a number. Columns that the
    // CSV lacks are present too, with their defaults.
    EXPECT_EQ(food.toValueMap(), (ValueMap{{"food_id", "3"},
                                           {"name", "さば"},
                                           {"description", ""},
                                           {"cost", "40"},
                                           {"display_position", 2},
                                           {"rarity", "0"},
                                           {"use_start_at", "0"},
                                           {"use_start_st", "4102444800"},
                                           {"duration", "0"}}));

    const ValueMap present = load<MPresentDao>("present_id,private,use_start_at\n1,8,5").selectById(1).toValueMap();
    EXPECT_EQ(present.at("private"), "8");
    // The use_start_at of 5 makes this an event present, so the derived type is 1 and, unlike the
    // ids, stays a number.
    EXPECT_EQ(present.at("present_type"), 1);
    EXPECT_FALSE(MEquip().toValueMap().contains("skill_id"));
}

TEST_F(MasterTables, ConstantsAnswerOnlyInTheirOwnType) {
    // Type 1 answers as a number and type 2 as text; type 3 answers as neither, just like an
    // absent key. The digits of "12abc" are read up to the first letter.
    const auto& constants = load<MConstantDao>(
        "key,type,value\nnumber,1,12abc\ntext,2,5\nodd,3,5\n"
        "rarity3.upgrade.coin,1,199\nrarity3.upgrade.point,1,-1\nrarity3.max.level,1,30\nrarity4.upgrade.point,1,6");
    const std::tuple<const char*, int, const char*> cases[] = {
        {"number", 12, ""}, {"text", -1, "5"}, {"odd", -1, ""}, {"absent", -1, ""}};
    for (const auto& [key, number, text] : cases) {
        EXPECT_EQ(constants.getIntValue(key), number) << key;
        EXPECT_EQ(constants.getStringValue(key), text) << key;
    }

    const auto rulesOf = [&](int rarity) {
        return Ids{constants.getUpgradeEqipCoinValue(rarity), constants.getUpgradeEqipAdjustedValue(rarity),
                   constants.getEqipMaxLevel(rarity)};
    };
    // A coin value of 199 comes back as 1, and a point value of -1 also as 1.
    EXPECT_EQ(rulesOf(3), (Ids{1, 1, 30}));
    // Rarity 4 has no coin and no level entry, and the fallbacks are 0 coins and a highest level
    // of 1.
    EXPECT_EQ(rulesOf(4), (Ids{0, 6, 1}));
}

TEST_F(MasterTables, NumberedTextsAreDrawnUpToTheFirstGap) {
    // Number 3 is missing, so the count stops at 2 and message 4 cannot be drawn, although it
    // exists.
    const auto& constants = load<MConstantDao>("key,value\nshare.message.1,a\nshare.message.2,b\nshare.message.4,d");
    EXPECT_EQ(allOutcomes([&] { return constants.getSNSMessage(); }), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(constants.getDefaultUserName(), "");
}

TEST_F(MasterTables, CutInsAreDrawnFromTheAskedTimeAndFromAnyTime) {
    const auto& cutIns =
        load<MCutInDao>("cutin_id,char_id,cutin_type,time_type\n1,1,0,0\n2,1,0,2\n3,1,0,3\n4,1,2,0\n5,2,0,0");
    const auto draws = [&](Id cat, TimeType time) {
        return allOutcomes([&] { return cutIns.selectRandomByCharId(cat, CutInType::Visit, time).cutin_id; });
    };
    EXPECT_EQ(draws(1, TimeType::Evening), (std::set<Id>{1, 2}));
    // Asking for Any yields just the rows marked so, not those of every time of day.
    EXPECT_EQ(draws(1, TimeType::Any), std::set<Id>{1});
    EXPECT_EQ(draws(3, TimeType::Any), std::set<Id>{-1});
}

TEST_F(MasterTables, PeriodsIncludeBothEnds) {
    // At noon: without dates, just over, not yet begun, beginning, ending, and with only an end that is past.
    const std::string periods =
        ",start_at,end_at\n1,,\n"
        "2,2026-03-01 00:00:00,2026-04-01 11:59:59\n3,2026-04-01 12:00:01,2026-05-01 00:00:00\n"
        "4,2026-04-01 12:00:00,2099-01-01 00:00:00\n5,2026-03-01 00:00:00,2026-04-01 12:00:00\n6,,2026-01-01 00:00:00";

    // Row 1 has no dates and comes first, yet a banner needs a start to count as running, so row 4
    // is the first match.
    EXPECT_EQ(load<MBannerDao>("banner_id" + periods).selectPeriodLimit1().banner_id, 4);

    const auto& stories = load<MStoryDao>("story_id" + periods);
    // Unlike banners, episodes without dates are open. Row 6, with nothing but a past end, is not.
    EXPECT_EQ(idsOf(stories.selectByCharIdStoryType(0, StoryType::Main), &MStory::story_id), (Ids{1, 4, 5}));
    EXPECT_TRUE(stories.selectByCharIdStoryType(0, StoryType::Short).empty());

    load<MShopDao>("goods_id" + periods);
    const auto& goods = load<MShopGoodsDao>("goods_id,object_type\n1,3\n2,3\n3,3\n4,3\n5,3\n6,3\n7,3");
    // The shop differs once more: row 6 is on sale because its end is ignored without a start. Row
    // 7 has goods but no shop entry and is left out.
    EXPECT_EQ(idsOf(goods.getShopListFood(), &MShopGoods::goods_id), (Ids{1, 4, 5, 6}));
}

TEST_F(MasterTables, EventButtonsShowOnlyRunningErrandBanners) {
    // The first running banner decides; one that leads to a web page leaves the buttons bare.
    const auto imageOf = [](const std::string& rows) {
        // Puts the given rows behind the common header and asks at once, since the banner table is
        // shared by the cases and the next call loads it again.
        return load<MBannerDao>("banner_id,action,image_path_m,start_at,end_at\n" + rows).selectEventImagePath();
    };
    const std::string over = "2,0,over.png,2026-03-01 00:00:00,2026-03-02 00:00:00\n";
    const std::string errand = "3,0,errand.png,2026-03-01 00:00:00,2099-01-01 00:00:00\n";
    const std::string web = "3,1,web.png,2026-03-01 00:00:00,2099-01-01 00:00:00\n";
    const std::string laterErrand = "4,0,later.png,2026-03-01 00:00:00,2099-01-01 00:00:00\n";
    EXPECT_EQ(imageOf(over + errand), "errand.png");
    EXPECT_EQ(imageOf(web + laterErrand), "");
    EXPECT_EQ(imageOf(over), "");
}

TEST_F(MasterTables, TheShopTellsItsCurrenciesApartByItemId) {
    // The two currencies are told apart by these item ids, so the constants must be loaded before
    // the shop is asked.
    load<MConstantDao>("key,type,value\ncurrency.coin,1,20\ncurrency.foxtail,1,10");
    load<MShopDao>("goods_id\n1\n2\n3");
    // Type 1 with item 20 counts as coin, type 1 with item 10 as free coin, and type 3 as food
    // whatever its item id. Entry 1 holds both currencies and is in both lists; item 30 is in
    // neither.
    const auto& goods = load<MShopGoodsDao>("goods_id,object_type,object_id\n1,1,10\n1,1,20\n2,3,20\n2,1,30\n3,1,20");
    EXPECT_EQ(idsOf(goods.getShopListCoin(), &MShop::goods_id), (Ids{1, 3}));
    EXPECT_EQ(idsOf(goods.getShopListFreeCoin(), &MShop::goods_id), Ids{1});
    EXPECT_EQ(idsOf(goods.getShopListFood(), &MShop::goods_id), Ids{2});
}

TEST_F(MasterTables, TheLevelCurveStopsAtTheFirstRowOutOfReach) {
    const auto& curve = load<MEquipLevelDao>("level,exp\n1,10\n2,100\n3,300\n4,200");
    // With 250 points the search stops at level 3, which needs 300, and answers 2, although level
    // 4 asks for just 200. The last case goes beyond 32 bits and reaches the end of the curve.
    const std::pair<std::int64_t, int> cases[] = {{9, 0}, {10, 1}, {99, 1}, {100, 2}, {250, 2}, {5'000'000'000, 4}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(curve.getLevel(exp), level) << exp;
    EXPECT_EQ(curve.getExp(3), 300);
    EXPECT_EQ(curve.getExp(5), 0);
}

TEST_F(MasterTables, ChemistryCountsBothDirectionsOfEveryPair) {
    const auto& chemistry =
        load<MQuestChemistryDao>("char_id1,char_id2,value\n1,2,6\n2,1,7\n1,3,1\n3,1,2\n2,3,3\n3,2,4\n4,5,30\n5,6,-9");
    // Both directions of a pair are added up: cats 1 and 2 give 6 + 7 = 13 and a factor of 1.05,
    // and with cat 3 the sum is 13 + 3 + 7 = 23 and the factor 1.10. A 0 marks an empty place. The
    // sum of -9 gives the same 0.85 as no pair at all. The factors are floats because the exact
    // comparison below expects a float widened to double, and 0.85 written as a double would
    // differ.
    const std::tuple<Id, Id, Id, float> cases[] = {
        {1, 0, 0, 0.85f}, {1, 2, 0, 1.05f}, {3, 2, 0, 0.93f}, {1, 2, 3, 1.10f},
        {4, 5, 0, 1.25f}, {5, 6, 0, 0.85f}, {7, 8, 9, 0.85f},
    };
    for (const auto& [a, b, c, factor] : cases)
        EXPECT_EQ(chemistry.getCorrectionValue(a, b, c), double{factor}) << a << b << c;
}

TEST_F(MasterTables, ErrandsFavourTheCatsInTheirList) {
    // The list is one quoted cell because of its comma. Cat 49 guards against matching by digits,
    // and cat 0 must not match an empty list or an empty cell.
    const auto& quests = load<MQuestDao>("quest_id,good_chars\n1,\"[4, 9]\"\n2,[]\n3,");
    const std::tuple<Id, Id, bool> cases[] = {{1, 4, true},  {1, 9, true},  {1, 49, false},
                                              {2, 0, false}, {3, 0, false}, {4, 4, false}};
    for (const auto& [quest, cat, isGood] : cases)
        EXPECT_EQ(quests.isGoodChar(quest, cat), isGood) << quest << ' ' << cat;
}

TEST_F(MasterTables, AReportNeedsTheWholeTeamAndTheFirstInTextOrderWins) {
    const auto& reports = load<MQuestReportDao>(
        "idx,result,char_id1,char_id2,char_id3\n1,1,3,12,20\n2,1,3,12,0\n9,1,3,0,0\n10,1,3,0,0\n0,2,3,0,0");
    // Indexes are compared as text, so "10" comes before "9". Row "1" would come earlier still but
    // needs two more cats.
    EXPECT_EQ(reports.getReportOne(1, 3).idx, "10");
    // The order in which the team is given does not matter, as the row holds 3 before 12.
    EXPECT_EQ(reports.getReportTwo(1, {12, 3}).idx, "2");
    EXPECT_EQ(reports.getReportThree(1, {20, 3, 12}).idx, "1");
    // A team smaller than the method expects finds nothing, although reports for cat 3 alone
    // exist.
    EXPECT_EQ(reports.getReportTwo(1, {3}).idx, "");
    EXPECT_EQ(reports.getReportThree(2, {20, 3, 12}).idx, "");
}

TEST_F(MasterTables, ErrandRewardsSplitByObjectIdAndCat) {
    const auto& rewards = load<MQuestRewardDao>(
        "quest_id,object_type,object_id,char_id\n1,3,7,0\n1,1,4999,0\n1,1,5000,0\n1,1,8,7\n1,2,6000,7\n2,1,9,0");
    // Rewards without a cat and with an object id below 5000 are common, and they come by object
    // type, so 4999 of type 1 precedes 7 of type 3.
    EXPECT_EQ(idsOf(rewards.getCommonRewardList(1), &MQuestReward::object_id), (Ids{4999, 7}));
    // Object 5000 is the first to count as material. Object 6000 is missing here because it
    // belongs to cat 7.
    EXPECT_EQ(idsOf(rewards.getEquipMaterialRewardList(1), &MQuestReward::object_id), Ids{5000});
    // Cat 7 has two rewards, and the one with the lower object type is returned.
    EXPECT_EQ(rewards.getRewardByCharId(1, 7).object_id, 8);
    EXPECT_TRUE(rewards.isCharReward(1, 6000));
    EXPECT_FALSE(rewards.isCharReward(1, 5000));
}

}  // namespace
}  // namespace DataBase
