/*
 * Checks the two kinds of download: master tables, which an answer with a new version pulls in
 * before its call completes, and resource packs, which are listed, fetched and unpacked on
 * request. The fixture builds real zip archives and publishes them on the scripted server. call()
 * then shows which master data a completing call sees, and fetchPacks() records progress as the
 * download screen would. The requests taken from the server show what was fetched and what was
 * skipped, and files compared before and after show that a failure left them alone.
 */
#include "data/master/MItem.h"
#include "net/AppVersionApi.h"
#include "net/PlatformUtils.h"
#include "net/PurchaseInfoApi.h"
#include "net/ScriptedServer.h"

#include <minizip/zip.h>

namespace Network {
namespace {

using StatusType = DownloadManager::StatusType;

class Downloads : public Online {
protected:
    // Writes the key file, so that tests comparing it before and after compare real content and
    // not "(missing)" with itself.
    Downloads() { PlatformUtils::getInstance()->saveUserKeyData(); }

    // Entry names are packed as given, even ones that point out of the folder. The archive is read
    // back only after zipClose(), which writes the directory at its end.
    std::string zipOf(const std::string& name, const std::string& content) const {
        zipFile archive = zipOpen((folder / "files/made.zip").c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        zipClose(archive, nullptr);
        return readFile("made.zip");
    }

    /// Publishes masters in which item 7 is named after their version.
    void publishMasters(const std::string& version) {
        answer("payment/coin", R"({"status":0, "version":")" + version + "\"}");
        // Only the item master follows the version. The food master stays at 1, so a later version
        // must not fetch it again.
        server.reply("/www/version.json", {R"({"master":{"food_master":"1", "item_master":")" + version + "\"}}"});
        server.reply("/static/m/food_master.bin", {zipOf("food_master.csv", "food_id\n1\n")});
        server.reply("/static/m/item_master.bin", {zipOf("item_master.csv", "item_id,name\n7," + version + "\n")});
    }

    /// Makes some call, and gives the name that item 7 had when it completed.
    std::string call() {
        std::string seen = "(not completed)";
        screen->popups.clear();
        PurchaseInfoApi::getInstance()->completedCallback = [&] {
            // Read inside the callback: reading after settle() would not show whether the masters
            // were in place before the call completed.
            seen = DataBase::MItemDao::getInstance()->selectById(7).name;
        };
        PurchaseInfoApi::getInstance()->sendApi();
        settle();
        EXPECT_FALSE(screen->isLoading);
        return seen;
    }

    /// Checks and downloads the packs, and gives what the download screen would have heard.
    Strings fetchPacks(const std::string& versions) {
        Strings heard;
        auto* api = AppVersionApi::getInstance();
        server.reply("/www/resource.json", {R"({"resource":)" + versions + "}"});
        // The check completes through the same callback as the download, and its completion must
        // not be heard as a "done".
        api->completedCallback = nullptr;
        api->getVersionResource();
        settle();
        api->progressCallback = [&](StatusType status, float percent) {
            // The percentage is cut, not rounded: one pack of three gives 33 and two give 66.
            heard.push_back(status == StatusType::Failed ? "failed" : std::to_string(static_cast<int>(percent)));
        };
        api->completedCallback = [&] { heard.push_back("done"); };
        api->downloadResource();
        settle();
        return heard;
    }
};

TEST_F(Downloads, AnAnswerWaitsForTheMastersThatChanged) {
    publishMasters("v1");
    EXPECT_EQ(call(), "v1");
    // The call itself, the index and two masters.
    EXPECT_EQ(server.takeTargets().size(), 4u);

    restart();
    connect();
    call();
    // The versions were read back from the files, so the answer's v1 is no news and only the call
    // itself is made.
    EXPECT_EQ(server.takeTargets().size(), 1u);

    publishMasters("v2");
    EXPECT_EQ(call(), "v2");
    // The food master is still at 1 and is left out; the changed one is asked for with its new
    // version in the query.
    EXPECT_EQ(server.takeTargets(),
              (Strings{"/api/payment/coin/?vvv=42", "/www/version.json", "/static/m/item_master.bin?v2"}));
}

TEST_F(Downloads, AFailedMasterUpdateLosesNothingAndIsTriedAgain) {
    publishMasters("v1");
    call();
    const std::string keyFile = readFile(USERID_FILENAME);
    // The first three spoil the index and the last two the item master, by HTTP status or by
    // content.
    const std::pair<std::string, ScriptedServer::Reply> cases[] = {
        {"/www/version.json", {"", 404}},
        {"/www/version.json", {"garbage"}},
        {"/www/version.json", {R"({"status":98})"}},
        {"/static/m/item_master.bin", {"", 500}},
        {"/static/m/item_master.bin", {"<html>Please log in to this network</html>"}},
    };
    int round = 1;
    for (const auto& [path, reply] : cases) {
        SCOPED_TRACE(path + " " + reply.body);
        // The version rises with each round, v2 to v6, so that an update is due again.
        const std::string version = "v" + std::to_string(++round);
        const std::string masterFile = readFile("item_master");
        publishMasters(version);
        // Has to follow publishMasters(), which would otherwise put the good reply back over the
        // bad one.
        server.reply(path, reply);
        EXPECT_EQ(call(), "(not completed)");
        EXPECT_EQ(screen->popups, Strings{"error -1"});
        EXPECT_EQ(readFile("item_master"), masterFile);

        // The same version again, now with good replies: it is fetched only if the failed attempt
        // was not recorded as done.
        publishMasters(version);
        EXPECT_EQ(call(), version);
    }
    // Compared after all the rounds, failed and successful: none of them touched the player's key
    // file.
    EXPECT_EQ(readFile(USERID_FILENAME), keyFile);
}

TEST_F(Downloads, OnlyTheFilesOfKnownTablesAreFetched) {
    const std::string keyFile = readFile(USERID_FILENAME);
    const Strings strangers = {"../escaped", "neko1.zip", "vxidmks", "res", "login_bonus_reward", "tomorrows_master"};
    // The strangers are really served, so a fetch of one would succeed and show up in the requests
    // and files below.
    for (const std::string& name : strangers) server.reply("/static/m/" + name + ".bin", {zipOf(name + ".csv", "x")});
    answer("payment/coin", R"({"status":0, "version":"v1"})");
    server.reply("/www/version.json",
                 {R"({"master":{"item_master":"v1", "../escaped":"1", "neko1.zip":"1", "vxidmks":"1", "res":"1",
                     "login_bonus_reward":"1", "tomorrows_master":"1"}})"});
    server.reply("/static/m/item_master.bin", {zipOf("item_master.csv", "item_id,name\n7,v1\n")});

    EXPECT_EQ(call(), "v1");
    EXPECT_EQ(server.takeTargets(),
              (Strings{"/api/payment/coin/?vvv=42", "/www/version.json", "/static/m/item_master.bin?v1"}));
    EXPECT_EQ(screen->popups, Strings{});
    EXPECT_EQ(readFile(USERID_FILENAME), keyFile);
    for (const std::string name : {"neko1.zip", "vxidmks", "res", "tomorrows_master"}) {
        EXPECT_NE(readFile(name), "x") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped"));

    // The new index names only an unknown table, so there is nothing to download, and item 7 keeps
    // its name from v1.
    server.reply("/www/version.json", {R"({"master":{"tomorrows_master":"2"}})"});
    answer("payment/coin", R"({"status":0, "version":"v2"})");
    EXPECT_EQ(call(), "v1") << "an answer whose new masters are all unknown still completes";
    EXPECT_EQ(server.takeTargets(), (Strings{"/api/payment/coin/?vvv=42", "/www/version.json"}));
}

TEST_F(Downloads, PacksAreUnpackedOnceAndAgainAfterARepair) {
    for (const std::string name : {"a", "b", "c"}) {
        server.reply("/static/res/" + name + ".zip", {zipOf("res/Img/" + name + ".png", name)});
    }
    const std::string versions = R"({"a":"1", "b":"1", "c":"1", "res_tutorial1":"1", "res_tutorial2":"1"})";
    // Five packs are listed but only three are counted: the two res_tutorial packs are not part of
    // this download.
    EXPECT_EQ(fetchPacks(versions), (Strings{"33", "66", "100", "done"}));
    EXPECT_EQ(readFile("res/Img/b.png"), "b");
    using std::filesystem::perms;
    // Unpacked folders must not be writable for other users.
    EXPECT_EQ(status(folder / "files/res/Img").permissions() & perms::others_write, perms::none);

    restart();
    connect();
    // b is on record at 1 from before the restart, so only a is fetched, and one pack of one is
    // 100 percent.
    EXPECT_EQ(fetchPacks(R"({"a":"2", "b":"1"})"), (Strings{"100", "done"}));
    // c is still on record although the list before this one left it out. With nothing to fetch,
    // the download completes at once.
    EXPECT_EQ(fetchPacks(R"({"c":"1"})"), Strings{"done"});
    PlatformUtils::getInstance()->removeResourceFile();
    // Three percentages and "done": after the removal all three packs are fetched again.
    EXPECT_EQ(fetchPacks(versions).size(), 4u);
}

TEST_F(Downloads, AHostileOrBrokenPackStopsTheListAndIsNotRecorded) {
    const std::string keyFile = readFile(USERID_FILENAME);
    const std::string sound = zipOf("res/a.png", "a");
    server.reply("/static/res/b.zip", {zipOf("res/b.png", "b")});
    // In turn: a name that climbs out of the folder, an absolute path, a file of the game outside
    // res/, and an archive cut in half, which has lost the directory at its end.
    for (const std::string& pack : {zipOf("res/../../escaped", "x"), zipOf(folder / "escaped", "x"),
                                    zipOf(USERID_FILENAME, "x"), sound.substr(0, sound.size() / 2)}) {
        server.reply("/static/res/a.zip", {pack});
        // Nothing follows the failure: no "done", and no progress from b, which comes after a in
        // the list.
        EXPECT_EQ(fetchPacks(R"({"a":"1", "b":"1"})"), Strings{"failed"});
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped"));
    EXPECT_EQ(readFile(USERID_FILENAME), keyFile);
    EXPECT_EQ(readFile("res/b.png"), "(missing)");
    // Had a version been recorded, the next check would skip the pack as already unpacked.
    EXPECT_EQ(readFile(RESOURCE_VERSION), "(missing)");
}

TEST_F(Downloads, AFailedResourceCheckDoesNotLeaveTheTitleWaiting) {
    server.reply("/www/resource.json", {"", 503});
    // The callback itself fails the test, so a failed check that completes anyway is noticed as
    // well as one without a popup.
    AppVersionApi::getInstance()->completedCallback = [] { ADD_FAILURE() << "completed"; };
    AppVersionApi::getInstance()->getVersionResource();
    settle();
    EXPECT_EQ(screen->popups, Strings{"error -1"});
}

}  // namespace
}  // namespace Network
