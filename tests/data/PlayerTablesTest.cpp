/*
 * Fills the shared DAO singletons with small tables and checks which rows the queries return and
 * in what order. Master rows go in through `load` as CSV, player rows through `receive` as the
 * records of an answer, and the queries then join the two by id. Where nothing is found the result
 * is a default row, whose id reads 0 or -1 depending on the row type. Since `load` and `receive`
 * return the singleton, filling a table again also changes what an earlier reference sees.
 */
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/UserData.h"
#include "data/master/MConstant.h"
#include "data/player/TCostume.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TItem.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"

namespace DataBase {
namespace {

using CommonData::UserData;
using PlayerTables = Tables;

TEST_F(PlayerTables, AnAnswerReplacesAllRowsAndTheFirstOfAKeyWins) {
    auto& items = receive<TItemDao>("item_id,item_num\n9,9");
    // The id comes once as a double and once as text; both read as the same key, so the second
    // record is a duplicate and the count stays 3, not 4. The plain string is passed over, and row
    // 9 goes because a reset replaces the whole table.
    items.resetEntities({ValueMap{{"item_id", 1e15}, {"item_num", "3"}}, "no record",
                         ValueMap{{"item_id", "1000000000000000"}, {"item_num", 4}}});
    // A reset from CSV leaves this player table alone: row 5 is not added and nothing is cleared.
    items.resetEntities(CsvReader("item_id\n5"));

    EXPECT_EQ(idsOf(items.selectAll(), &TItem::item_id), Ids{1'000'000'000'000'000});
    EXPECT_EQ(items.selectAll().at(0).item_num, 3);
}

TEST_F(PlayerTables, APatchChangesOnlyWhatItCarriesAndFailedCatsAreSkipped) {
    auto& cats = receive<TCharacterDao>("char_id,level,friendly\n1,3,10\n2,4,20");
    // A patch writes just the keys it holds, so cat 1 goes to friendly 11 and keeps level 3.
    // Status 1 marks a failed record, which leaves cat 2 at 20. An unknown id adds a row with
    // defaults for the rest, and the bare 7 is ignored.
    cats.updateEntities({ValueMap{{"char_id", 1}, {"friendly", 11}, {"status", 0}},
                         ValueMap{{"char_id", 2}, {"friendly", 99}, {"status", 1}},
                         ValueMap{{"char_id", 3}, {"level", 1}}, 7});

    std::vector<Ids> rows;
    for (const TCharacter& cat : cats.selectAll()) rows.push_back({cat.char_id, cat.level, cat.friendly});
    EXPECT_EQ(rows, (std::vector<Ids>{{1, 3, 11}, {2, 4, 20}, {3, 1, 0}}));
}

TEST_F(PlayerTables, CatsAreJoinedWithWhatTheyWear) {
    load<MConstantDao>("key,type,value\nnavi.char_id,1,1000");
    load<MCharacterDao>("char_id\n1\n2\n3\n1000");
    load<MCostumeDao>("costume_id,char_id\n11,1\n12,1\n21,2");
    const auto& clothes = receive<TEquipDao>("serial_id,atk\n5,1\n6,20\n7,300\n8,4000");
    // Cat 1 wears 5, 6 and 7, for 1 + 20 + 300 = 321. Cat 3 has an empty head slot and a body
    // serial 99 that matches no row, so only the 300 of serial 7 counts.
    const auto& cats = receive<TCharacterDao>("char_id,equip_head,equip_body,equip_weapon\n1,5,6,7\n3,0,99,7");

    EXPECT_EQ(idsOf(cats.getCatListCharData(), &TCharacter::char_id), (Ids{1, 0, 3, 0}));
    EXPECT_EQ(idsOf(cats.getQuestCharData(), &MCharacter::char_id), (Ids{1, 2, 3}));
    EXPECT_EQ((Ids{cats.getAtk(1), cats.getAtk(2), cats.getAtk(3)}), (Ids{321, 0, 300}));
    // Both cats wear serial 7 and the later row is returned; nobody wears 8, which gives the
    // default row.
    EXPECT_EQ(cats.selectByEquipSerialId(7).char_id, 3);
    EXPECT_EQ(cats.selectByEquipSerialId(8).char_id, 0);
    EXPECT_EQ(clothes.getEquipCharDataList(EquipType::All).at(2).mCharacter.char_id, 1);
    EXPECT_EQ(idsOf(receive<TCostumeDao>("costume_id\n12\n21\n99").getCharaCostumeData(1), &MCostume::costume_id),
              Ids{12});
}

TEST_F(PlayerTables, ACatOpensWhenItsFirstEpisodeIsRead) {
    load<MConstantDao>("key,type,value\nnavi.char_id,1,1000");
    load<MStoryDao>("story_id,char_id\n11,1\n21,2\n31,3\n32,3");
    // Cat 2 owns episode 21 but has not read it, and cat 3 has read 32 but lacks its first
    // episode, 31. Cat 4 has no episode and stays closed despite the read row with story_id 0. Cat
    // 1000, set as navi.char_id, is open without one.
    const auto& stories = receive<TStoryDao>("story_id,is_new\n0,0\n11,0\n21,1\n32,0");
    const std::pair<Id, bool> cases[] = {{1, true}, {2, false}, {3, false}, {4, false}, {1000, true}};
    for (const auto& [cat, isOpen] : cases) EXPECT_EQ(TCharacterDao::getInstance()->isOpenChar(cat), isOpen) << cat;

    EXPECT_TRUE(stories.isReadLimit1ByCharId(1, StoryType::Main));
    EXPECT_FALSE(stories.isReadLimit1ByCharId(1, StoryType::Short));
}

TEST_F(PlayerTables, TheAlbumEndsWithTheFirstLockedEpisode) {
    load<MStoryDao>("story_id,char_id,story_type,title\n1,1,0,one\n2,1,1,short\n3,1,0,two\n4,1,0,three\n5,2,0,other");
    const auto& stories = receive<TStoryDao>("story_id,is_new\n1,0\n2,1\n4,1\n5,1\n99,1");

    // Main episodes of cat 1 are 1, 3 and 4, and 3 is not owned. The list stops there with a
    // masked entry of id -1, so the owned 4 behind it does not show, although the open count of 2
    // includes it.
    const std::vector<StoryData> album = stories.getUserStoryList(1, StoryType::Main);
    ASSERT_EQ(idsOf(album, &TStory::story_id), (Ids{1, -1}));
    EXPECT_EQ(album[0].first.title, "one");
    EXPECT_EQ(album[1].first.title + album[1].first.sub_title, std::string(6, '?'));
    EXPECT_EQ(stories.getUserStoryListOpen(1, StoryType::Main), 2);
    EXPECT_EQ(stories.getUserStoryListUnOpen(1, StoryType::Main), 1);
    EXPECT_EQ(stories.countNewStoryTargetChar(1, StoryType::Main), 1);
    EXPECT_EQ(stories.countNewStory(), 4);
}

TEST_F(PlayerTables, ClothesSortWithTheirTieBreaks) {
    load<MEquipDao>("equip_id,type,rarity\n10,1,3\n20,2,1\n30,2,3");
    const auto& clothes =
        receive<TEquipDao>("serial_id,equip_id,level,atk,favorite\n1,30,5,7,1\n2,10,5,9,0\n3,20,2,9,0\n4,10,8,1,1");
    // Tied rows keep the same order in both directions, so apart from the sort by serial a
    // descending list is not the ascending one reversed. Serials 2, 4 and 1 share rarity 3 and run
    // 2, 4, 1 either way; only serial 3, with rarity 1, changes ends.
    const struct {
        decltype(&TEquipDao::selectAllJoinMasterOrderBySerial) select;
        Ids ascending, descending, hatsDescending;
    } cases[] = {
        {&TEquipDao::selectAllJoinMasterOrderBySerial, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 1}},
        {&TEquipDao::selectAllJoinMasterOrderByRarity, {3, 2, 4, 1}, {2, 4, 1, 3}, {1, 3}},
        {&TEquipDao::selectAllJoinMasterOrderByLevel, {3, 1, 2, 4}, {4, 1, 2, 3}, {1, 3}},
        {&TEquipDao::selectAllJoinMasterOrderByAttack, {4, 1, 3, 2}, {3, 2, 1, 4}, {3, 1}},
        {&TEquipDao::selectAllJoinMasterOrderByFavorite, {3, 2, 1, 4}, {1, 4, 3, 2}, {1, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(idsOf((clothes.*c.select)(EquipType::All, true), &TEquip::serial_id), c.ascending);
        EXPECT_EQ(idsOf((clothes.*c.select)(EquipType::All, false), &TEquip::serial_id), c.descending);
        EXPECT_EQ(idsOf((clothes.*c.select)(EquipType::Head, false), &TEquip::serial_id), c.hatsDescending);
    }
    // The result lines up with the ids asked for: 0 and 99 match no row and give default entries
    // instead of being dropped.
    EXPECT_EQ(idsOf(clothes.selectJoinMasterByIds({3, 0, 99, 1}), &MEquip::equip_id), (Ids{20, -1, -1, 30}));
}

TEST_F(PlayerTables, PresentsAreListedByTheirUsePeriod) {
    // It is use_start_st that makes a present an Event: 2 has the same use_start_at as 3, 4 and 5
    // but counts as Normal. In the sort by use date 3 and 5 tie at 90 and go by id.
    load<MPresentDao>("present_id,use_start_at,use_start_st\n1,0,0\n2,5,0\n3,5,90\n4,5,70\n5,5,90");
    const auto& presents = receive<TPresentDao>("present_id,present_num\n1,1\n2,1\n3,4\n4,9\n5,4");
    const std::pair<std::vector<PresentData>, Ids> cases[] = {
        {presents.selectPresentDataOrderById(PresentType::Normal, false), {2, 1}},
        {presents.selectPresentDataOrderById(PresentType::None, true), {1, 2, 3, 4, 5}},
        {presents.selectPresentDataOrderByNum(PresentType::Event, true), {3, 5, 4}},
        {presents.selectPresentDataOrderByNum(PresentType::Event, false), {4, 3, 5}},
        {presents.selectPresentDataOrderByUseDate(PresentType::Event), {4, 3, 5}},
    };
    for (const auto& [list, ids] : cases) EXPECT_EQ(idsOf(list, &TPresent::present_id), ids);
}

TEST_F(PlayerTables, FoodsSortWithTiesToTheLowerId) {
    load<MFoodDao>("food_id,duration\n2,60\n4,30\n9,30");
    const auto& foods = receive<TFoodDao>("food_id,food_num\n9,5\n2,5\n4,7");
    const std::pair<std::vector<FoodData>, Ids> cases[] = {
        {foods.selectOrderById(), {2, 4, 9}},
        {foods.selectOrderByNum(true), {2, 9, 4}},
        {foods.selectOrderByNum(false), {4, 2, 9}},
        {foods.selectOrderByDuration(true), {4, 9, 2}},
        {foods.selectOrderByDuration(false), {2, 4, 9}},
    };
    for (const auto& [list, ids] : cases) EXPECT_EQ(idsOf(list, &TFood::food_id), ids);
}

TEST_F(PlayerTables, MaterialsAreFilteredByWhereTheyComeFrom) {
    // Item 5 drops out because its type is not 3, item 4 because it is not owned, and 99 because
    // it has no master row. Quest covers both acquisition ids 2 and 3.
    load<MItemDao>("item_id,type,acquisition_id\n1,3,1\n2,3,2\n3,3,3\n4,3,1\n5,2,1");
    const auto& items = receive<TItemDao>("item_id,item_num\n1,5\n2,8\n3,5\n5,1\n99,1");
    const std::pair<std::vector<ItemData>, Ids> cases[] = {
        {items.selectMaterialByGetTypeOrderById(AcquisitionType::All), {1, 2, 3}},
        {items.selectMaterialByGetTypeOrderById(AcquisitionType::Garden), {1}},
        {items.selectMaterialByGetTypeOrderById(AcquisitionType::Quest), {2, 3}},
        {items.selectMaterialByGetTypeOrderByNum(AcquisitionType::All, true), {1, 3, 2}},
        {items.selectMaterialByGetTypeOrderByNum(AcquisitionType::All, false), {2, 1, 3}},
    };
    for (const auto& [list, ids] : cases) EXPECT_EQ(idsOf(list, &TItem::item_id), ids);
}

TEST_F(PlayerTables, DataMapsTellUsedUpFromNeverOwned) {
    load<MItemDao>("item_id,name\n1,にぼし\n2,かつお");
    const auto& items = receive<TItemDao>("item_id,item_num\n1,0");
    const auto& foods = receive<TFoodDao>("food_id,food_num\n1,0");
    const auto& presents = receive<TPresentDao>("present_id,present_num\n1,0");
    // A row with count 0 reports 0, an id without a row -1. Foods and presents need no master row
    // for this, as none is loaded.
    for (const auto& [id, count] : {std::pair(1, 0), std::pair(2, -1)}) {
        EXPECT_EQ(items.getItemDataMap(id).at("item_num"), count);
        EXPECT_EQ(foods.getFoodDataMap(id).at("food_num"), count);
        EXPECT_EQ(presents.getPresentDataMap(id).at("present_num"), count);
    }
    // A food or a present is held when the row found bears its id, and the default row bears id 0.
    EXPECT_EQ(foods.getFoodDataMap(0).at("food_num"), 0);
    EXPECT_EQ(presents.getPresentDataMap(0).at("present_num"), 0);
    EXPECT_EQ(items.getItemDataMap(2).at("name"), "かつお");
}

TEST_F(PlayerTables, MissionsAreListedByTypeAndCompletion) {
    load<MMissionDao>("mission_id,category\n1,1\n2,1\n3,2\n4,1");
    load<MMissionRewardDao>("mission_id,object_type,object_id\n1,11,7\n2,12,7\n2,11,8");
    const auto& missions = receive<TMissionDao>("mission_id,completed_at\n1,0\n2,500\n3,0\n99,0");

    EXPECT_EQ(idsOf(missions.getMissionData(MissionType::Normal), &TMission::mission_id), Ids{1});
    EXPECT_EQ(idsOf(missions.getReceivedMissionData(MissionType::Normal), &TMission::mission_id), Ids{2});
    EXPECT_EQ(idsOf(missions.getMissionDataList(MissionType::Normal), &TMission::mission_id), (Ids{1, 2}));
    EXPECT_EQ(idsOf(std::get<2>(missions.getMissionData(2)), &MMissionReward::object_id), (Ids{8, 7}));
    // Only rewards of object_type 12 count here. Mission 1 also gives object 7, but as type 11,
    // and object 8 is found only as type 11, so it yields the default.
    EXPECT_EQ(missions.selectGrowPointOpenMission(7).first.mission_id, 2);
    EXPECT_EQ(missions.selectGrowPointOpenMission(8).first.mission_id, -1);
}

TEST_F(PlayerTables, MissionAndPresentPatchesKeepWhatTheyLeaveOut) {
    auto& missions = receive<TMissionDao>("mission_id,status,progress,is_new\n1,1,4,1\n2,2,9,0");
    EXPECT_TRUE(missions.isNewMission());
    missions.updateEntities({ValueMap{{"mission_id", "1"}, {"is_new", false}}, ValueMap{{"mission_id", 3}}});
    EXPECT_FALSE(missions.isNewMission());
    std::vector<Ids> rows;
    for (const TMission& row : missions.selectAll()) rows.push_back({row.mission_id, Id(row.status), row.progress});
    EXPECT_EQ(rows, (std::vector<Ids>{{1, 1, 4}, {2, 2, 9}, {3, 0, 0}}));

    auto& presents = receive<TPresentDao>("present_id,present_num\n5,3");
    presents.updateEntities({ValueMap{{"present_id", 5}}, ValueMap{{"present_id", 6}, {"present_num", 2.0}}});
    EXPECT_EQ((Ids{presents.selectById(5).present_num, presents.selectById(6).present_num}), (Ids{3, 2}));
}

TEST_F(PlayerTables, ACatOrdersOnceItsGaugeIsFull) {
    load<MCharacterLevelDao>("level,friendly\n1,10\n2,50");
    load<MCharacterMissionDao>("char_id,level,mission_id\n1,1,11\n1,2,12\n2,2,22");
    load<MMissionDao>("mission_id\n11\n12\n22");
    // At level 2 the gauge is full at 50. Cat 1 has exactly that and gets 12, the mission of its
    // current level, not 11; cat 2 is one short.
    receive<TCharacterDao>("char_id,level,friendly\n1,2,50\n2,2,49");

    EXPECT_EQ(std::get<MMission>(TMissionDao::getInstance()->getMissionDataByCharId(1)).mission_id, 12);
    EXPECT_EQ(std::get<MMission>(TMissionDao::getInstance()->getMissionDataByCharId(2)).mission_id, -1);
}

TEST_F(PlayerTables, ThePurseMirrorsTheItemTable) {
    load<MConstantDao>("key,type,value\ncurrency.coin,1,2\ncurrency.foxtail,1,1");
    load<MItemDao>("item_id,type\n3,2");
    UserData& user = *UserData::getInstance();
    receive<TItemDao>("item_id,item_num\n1,1200\n2,12345678\n3,150");
    EXPECT_EQ(user.getDispTollCoin(), "0K");

    user.updateUserData();
    // The constants make item 2 the coin and item 1 the foxtail; the ticket is the item of type 2.
    // The display is capped, so 12345678 shows as 9,999,999 and 150 tickets as 100.
    EXPECT_EQ(user.getDispTollCoin(), "9,999,999K");
    EXPECT_EQ(user.getDispFreeCoin(), "1,200J");
    EXPECT_EQ(user.getDispGachaTicket(), "100枚");
}

TEST_F(PlayerTables, AnythingButOneTicketItemIsReported) {
    int reports = 0;
    DataManager::getInstance()->brokenMasterCallback = [&] { ++reports; };
    const auto& items = receive<TItemDao>("item_id,item_num\n1,5");
    // No item of type 2, or two of them, is reported and gives the count 0; exactly one gives its
    // 5 without a report.
    const std::tuple<const char*, int, int> cases[] = {{"1,3", 0, 1}, {"1,2", 5, 0}, {"1,2\n2,2", 0, 1}};
    for (const auto& [rows, tickets, expectedReports] : cases) {
        load<MItemDao>(std::string("item_id,type\n") + rows);
        EXPECT_EQ(items.selectTicket().second.item_num, tickets) << rows;
        EXPECT_EQ(std::exchange(reports, 0), expectedReports) << rows;
    }
}

TEST_F(PlayerTables, OnlyTheFavouriteCatOutlivesARestart) {
    // A negative choice is not kept and becomes 1, not the 4 of the round before. The finished
    // tutorial is not kept either, so it reads as running again.
    for (const auto& [chosen, kept] : {std::pair(4, 4), std::pair(-5, 1)}) {
        UserData::getInstance()->setFavoriteCharId(chosen);
        UserData::getInstance()->setTutorialCheckPoint(UserData::kTutorialFinished);
        device.restart();
        UserData::getInstance()->recommendPoint();  // must not overflow before the server has spoken
        EXPECT_EQ(UserData::getInstance()->getFavoriteCharId(), kept);
        EXPECT_TRUE(UserData::getInstance()->isTutorial());
    }
}

}  // namespace
}  // namespace DataBase
