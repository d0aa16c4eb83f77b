/*
 * Drives the master table load from end to end: an archive is put on the test device, the version
 * list names the tables to load, and the DAOs are asked what arrived. DataManager and the DAOs are
 * singletons, so rows stay from one load to the next within a test, and several tests rely on
 * that. The last test covers the store for loose values, which sits beside the tables in the same
 * DataManager.
 */
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/master/MItem.h"
#include "data/master/MStoryScript.h"
#include "util/Settings.h"

namespace DataBase {
namespace {

class MasterLoad : public Tables {
protected:
    // The archive is named after the bare table, while the entry inside it carries the .csv
    // ending.
    void download(const std::string& table, const std::string& csv) const {
        device.zip(table, {{table + ".csv", csv}}, password);
    }

    // The callback must be in place before setTableData(true), which loads by the list it returns.
    // The lambda holds its own copy of the text because it stays in the singleton after this
    // function has returned.
    static void loadListed(const std::string& versions) {
        DataManager::getInstance()->masterVersionCallback = [versions] { return versions; };
        DataManager::getInstance()->setTableData(true);
    }

    static Ids loadItems(const std::string& versions = R"({"master": {"item_master": 1}})") {
        loadListed(versions);
        return idsOf(MItemDao::getInstance()->selectAll(), &MItem::item_id);
    }

    // Set once the Tables base has been constructed, so it reads the settings that are current at
    // that point.
    const std::string password = "-P '" + Util::Settings::current().masterZipPassword + "'";
};

TEST_F(MasterLoad, EachLoadReplacesTheListedTables) {
    download("item_master", "item_id,name\n2,またたび\n1,こばん\n");
    // The archive is already in place, so the list alone keeps its rows out: no text, broken JSON,
    // the wrong section, and another table.
    for (const char* versions : {"", "{", R"({"resource": {"item_master": 1}})", R"({"master": {"food_master": 1}})"}) {
        EXPECT_EQ(loadItems(versions), Ids{}) << versions;
    }
    EXPECT_EQ(loadItems(), (Ids{1, 2}));
    EXPECT_EQ(MItemDao::getInstance()->selectById(2).name, "またたび");

    // Rows 1 and 2 must go, since a load replaces and does not merge. A header without rows then
    // empties the table, whereas the wholly empty CSV in the next test leaves it untouched.
    download("item_master", "item_id\n3\n");
    EXPECT_EQ(loadItems(), Ids{3});
    download("item_master", "item_id\n");
    EXPECT_EQ(loadItems(), Ids{});
}

TEST_F(MasterLoad, ABadFileLeavesTheTableAsItWas) {
    const std::string csv = "item_id\n2\n";
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"wrong password",
         [&] {
             device.zip("item_master", {{"item_master.csv", csv}}, "-P other");
         }},
        {"missing entry",
         [&] {
             // Differs from the expected entry name in the case of its first letter and in nothing
             // else.
             device.zip("item_master", {{"Item_master.csv", csv}}, password);
         }},
        {"empty CSV", [&] { download("item_master", ""); }},
        {"CR LF throughout", [&] { download("item_master", "item_id\r\n2\r\n"); }},
        {"truncated",
         [&] {
             download("item_master", csv);
             // A ZIP file ends with a directory record of at least 22 bytes, so cutting 30 bytes
             // off destroys it.
             std::filesystem::resize_file(device.path("item_master"), device.read("item_master").size() - 30);
         }},
        {"no archive", [&] { device.write("item_master", csv); }},
        {"no file", [&] { std::filesystem::remove(device.path("item_master")); }},
    };
    // The good file holds id 1 and the faulty ones that have a row hold id 2, so a wrongly
    // accepted file and a wrongly emptied table both show.
    download("item_master", "item_id\n1\n");
    ASSERT_EQ(loadItems(), Ids{1});
    for (const auto& [fault, cause] : faults) {
        cause();
        EXPECT_EQ(loadItems(), Ids{1}) << fault;
    }
}

TEST_F(MasterLoad, WritesNothingWhateverTheServerLists) {
    download("item_master", "item_id\n1\n");
    // Moved back an hour so that a rewrite during the load shows even where file times are coarse.
    const auto written = std::filesystem::last_write_time(device.path("item_master")) - std::chrono::hours(1);
    std::filesystem::last_write_time(device.path("item_master"), written);

    EXPECT_EQ(loadItems(R"({"master": {"./planted": 1, "food_master": 1, "item_master": 1}})"), Ids{1});
    // One entry means that the two listed names without an archive left no file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.path()), {}), 1);
    EXPECT_TRUE(std::filesystem::last_write_time(device.path("item_master")) == written);
}

TEST_F(MasterLoad, TheThreeScriptTablesKeepTheirOwnLines) {
    const std::pair<std::string, MStoryScriptDao*> tables[] = {
        {"story_script_master", MStoryScriptDao::getInstance()},
        {"story_script_short_master", MStoryScriptShortDao::getInstance()},
        {"story_script_event_master", MStoryScriptEventDao::getInstance()},
    };
    DataManager::getInstance()->registRepository("story_script_master", MItemDao::getInstance());  // comes too late
    for (const auto& [name, dao] : tables) {
        // The table's own name goes into img_center, so a line that landed in the wrong DAO gives
        // itself away. Row 2 belongs to story 8 and must not turn up under story 7.
        download(name, "story_script_id,story_id,img_center,char_id_right\n1,7," + name + ",4\n2,8,,\n");
        loadListed(R"({"master": {")" + name + R"(": 1}})");
    }
    // Checked after all three loads, so a later load that disturbed an earlier table would be
    // caught.
    for (const auto& [name, dao] : tables) {
        const std::vector<MStoryScript> lines = dao->getMStoryScriptList(7);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].center.img, name);
        EXPECT_EQ(lines[0].right.char_id, 4);
        // The CSV has no column for the left cat, so the field keeps its default.
        EXPECT_EQ(lines[0].left.char_id, -1);
    }
}

TEST_F(MasterLoad, TheLooseStoreTakesEntriesForKnownNamesUntilTheNextLoad) {
    DataManager& store = *DataManager::getInstance();
    const ValueMap ball{{"colour", "red"}};
    // The nesting is table name, then "list", then a vector of maps that pair an entry's name with
    // its values.
    store.setTableData(ValueMap{{"toys", ValueMap{{"list", ValueVector{ValueMap{{"ball", ball}}}}}}});
    store.set("toys", "spare", ball);
    // Dropped without an error, because "beds" was not among the names handed to setTableData.
    store.set("beds", "spare", ball);
    EXPECT_EQ(store.get("toys", "ball"), ball);
    EXPECT_FALSE(store.find("beds", "spare"));

    store.remove("toys", "ball");
    EXPECT_EQ(store.getList("toys"), (ValueMap{{"spare", ball}}));
    // Even a load that lists no tables clears the loose entries.
    loadListed("");
    EXPECT_FALSE(store.find("toys", "spare"));
}

}  // namespace
}  // namespace DataBase
