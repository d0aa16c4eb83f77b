/*
 * Checks what the device remembers of a player across registration, login, renaming, take-over and
 * restarts. A test scripts the server's answer, makes the call, lets settle() run frames until no
 * request is left, and then often calls restart(), which drops the singletons so that only the
 * files can supply the values. The fixture aliases give the suites their names: one needs just the
 * device, the other a scripted server as well. Tests that loop over a refused and then an accepted
 * status put their check at the head of the loop, so the second round proves that the refusal
 * changed nothing.
 */
#include "engine/services/FileUtils.h"
#include "net/HomeApi.h"
#include "net/HttpRequestCommon.h"
#include "net/OptionApi.h"
#include "net/PlatformUtils.h"
#include "net/ScriptedServer.h"
#include "net/StoredKeys.h"
#include "net/TakeOverApi.h"
#include "net/TitleApi.h"
#include "util/Settings.h"

namespace Network {
namespace {

using engine::UserDefault;
using SaveFiles = Device;
using Account = Online;

PlatformUtils* device() { return PlatformUtils::getInstance(); }

TEST_F(SaveFiles, TheDeviceStateOutlastsARestartExceptForTheToken) {
    EXPECT_EQ(device()->getVolumeVoice(), 3);
    // Zero is a real setting here and must not come back as if nothing had been saved.
    device()->setVolumeBgmSe(0);
    device()->setVolumeVoice(10);
    device()->saveVolume();
    device()->saveTime();
    device()->saveCatWord(4);
    device()->saveCatWord(7);
    device()->setToken("token");

    restart();
    // The phone belongs to the fixture, outlives the restart and numbers the ids it generates. A
    // second request would have given phone-2, so this id was read from a file.
    EXPECT_EQ(device()->getUUID(), "phone-1");
    EXPECT_EQ(device()->getVolumeBgmSe(), 0);
    EXPECT_EQ(device()->getVolumeVoice(), 10);
    EXPECT_EQ(device()->getLogoutTime(), kStart);
    EXPECT_TRUE(device()->isCatWord(4));
    EXPECT_FALSE(device()->isCatWord(5));
    EXPECT_EQ(device()->getToken(), "");

    device()->clearCatWord();
    restart();
    EXPECT_FALSE(device()->isCatWord(4));
}

TEST_F(SaveFiles, AreScrambledWithThePassPhraseAndPrivate) {
    // {"v_bgm":7} and a line feed, each byte XORed by hand with "mewlark2222m".
    engine::FileUtils::write(folder / "files" / VOLUME_FILENAME, "\x16\x47\x01\x33\x03\x15\x06\x10\x08\x05\x4f\x67");
    engine::FileUtils::write(folder / "files" / USER_TIME, "not a save file");
    restart();
    EXPECT_EQ(device()->getVolumeBgmSe(), 7);
    // The file has no voice volume, which reads as -1, not as the 3 that a device without a file
    // starts with.
    EXPECT_EQ(device()->getVolumeVoice(), -1);
    // A time file that cannot be read counts as no logout time and does not disturb the other
    // files.
    EXPECT_EQ(device()->getLogoutTime(), 0);

    device()->saveUserKeyData("42", "hunter2", "200104", "たま");
    EXPECT_EQ(readFile(USERID_FILENAME).find("hunter2"), std::string::npos);
    using std::filesystem::perms;
    // The unqualified status() is the one from std::filesystem, found through the type of its path
    // argument.
    EXPECT_EQ(status(folder / "files" / USERID_FILENAME).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Account, TheSettingsAnswerNamesTheServersBeforeTheMastersAreFetched) {
    restart();
    Util::Settings::current().settingsUrl = server.url() + "/setting/";
    server.reply("/setting/", {R"({"status":0, "version":"1", "server":{"api":"http://app-r", "static":"s", "www":")" +
                               server.url() + "/web\"}}"});
    // The settings answer names this server's /web as the "www" address, so the index is asked for
    // there and not at an address known before.
    server.reply("/web/version.json", {R"({"master":{}})"});
    int completions = 0;
    TitleApi::getInstance()->completedCallback = [&](TitleApi::ApiType) { ++completions; };
    for (int i = 0; i < 2; ++i) {
        TitleApi::getInstance()->getServerUrl(false);
        settle();
    }
    // Both calls complete, but the list below holds just one pair of requests: the second call
    // reuses what the first one learned.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(server.takeTargets(), (Strings{"/setting/?vvv=", "/web/version.json"}));
    EXPECT_EQ(HttpRequestCommon::getInstance()->getServerUrl(), "http://app-r");
    EXPECT_TRUE(device()->getIsAppServer());
}

TEST_F(Account, ARegistrationOrANewNameIsSavedOnlyOnSuccess) {
    const auto rename = [&](const std::string& name, const std::string& status) {
        answer("user/name", R"({"status":)" + status + "}");
        OptionApi::getInstance()->setName(name);
        OptionApi::getInstance()->sendName();
        settle();
    };
    // Status 82 comes first. The file must still be missing when the round with status 0 begins.
    for (const std::string status : {"82", "0"}) {
        EXPECT_EQ(readFile(USERID_FILENAME), "(missing)");
        answer("auth/regist", R"({"user_id":"77", "password":"pw", "transfer_id":"T1", "status":)" + status + "}");
        TitleApi::getInstance()->authRegist();
        settle();
    }
    // Unescaped, the ampersand would end the form field and cut the name short.
    rename("た&ま", "0");
    // Refused with 83, so the earlier name must be the one that survives the restart.
    rename("rude", "83");

    restart();
    EXPECT_EQ(user()->getUserId(), "77");
    EXPECT_EQ(user()->getPassword(), "pw");
    EXPECT_EQ(user()->getUserName(), "た&ま");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("createId"), "T1");
    // The phone's record spans restarts, so a single entry shows that the refused registration
    // sent none.
    EXPECT_EQ(phone->callsOf("sendLtv"), Strings{"7446"});
}

TEST_F(Account, ALoginFillsTheTablesOnlyOnceTheTutorialIsOver) {
    const auto logIn = [&](const std::string& tutorial) {
        answer("auth/login", R"({"status":0, "items":[{"item_id":1, "item_num":30}],
            "login_bonus":{"normal":{"day":2}, "event":{"day":0}},
            "user":{"favorite_char_id":4, "tutorial":)" +
                                 tutorial + "}}");
        TitleApi::getInstance()->authLogin();
        settle();
    };
    // At checkpoint 12 the tutorial is still running: the checkpoint is taken over, but the 30
    // items in the same answer are not.
    logIn("12");
    EXPECT_EQ(user()->getTutorialCheckPoint(), 12);
    EXPECT_EQ(itemCount(1), 0);

    // -1 marks the tutorial as over, and the same answer now fills the tables. Item 1 is what
    // getTollCoin() counts, hence 30.
    logIn("-1");
    EXPECT_EQ(user()->getTollCoin(), 30);
    EXPECT_EQ(user()->getFavoriteCharId(), 4);
    EXPECT_FALSE(HomeApi::getInstance()->getLoginBonus().empty());
    // Day 0 in the answer means that there is no event bonus, while day 2 of the normal one is
    // kept.
    EXPECT_TRUE(HomeApi::getInstance()->getEventLoginBonus().empty());
}

TEST_F(Account, ALoginWithoutTheCheckpointKeepsTheOneKnownAndElseEndsTheTutorial) {
    const auto logIn = [&](const std::string& json) {
        answer("auth/login", json);
        TitleApi::getInstance()->authLogin();
        settle();
        return user()->getTutorialCheckPoint();
    };
    // A fresh start, before anything has told where the player stands.
    CommonData::UserData::destroyInstance();
    // Destroying the user data also dropped the user id, so it is set again before the login.
    user()->setUserId("42");
    EXPECT_EQ(logIn(R"({"status":81})"), CommonData::UserData::kTutorialFinished) << "or the home would stay locked";
    EXPECT_EQ(logIn(R"({"status":0, "user":{"tutorial":12}})"), 12);
    // The refused login brings no checkpoint, but 12 is known by now and stays.
    EXPECT_EQ(logIn(R"({"status":81})"), 12);
    EXPECT_EQ(logIn(R"({"status":0, "user":{}})"), 12);
}

TEST_F(Account, ATakeOverReplacesWhatTheDeviceKnewOfTheOldAccount) {
    user()->setFavoriteCharId(5);
    UserDefault::getInstance()->setBoolForKey("initNavi2", true);
    // Status 6 refuses the take-over, so the second round must still find the old id 42.
    for (const std::string status : {"6", "0"}) {
        EXPECT_EQ(user()->getUserId(), "42");
        answer("option/transfer", R"({"user_id":"9", "password":"p", "helps":[1,3], "status":)" + status + "}");
        TakeOverApi::getInstance()->sendApi("T2");
        settle();
    }

    restart();
    EXPECT_EQ(user()->getUserId(), "9");
    // The old account's favourite, 5, is gone and the default is back, though the answer names
    // none.
    EXPECT_EQ(user()->getFavoriteCharId(), 1);
    // The answer's "helps" lists guides 1 and 3, so of the guides 0 to 7 only those two count as
    // read.
    for (int guide = 0; guide < 8; ++guide) {
        EXPECT_EQ(UserDefault::getInstance()->getBoolForKey(guideReadKey(guide)), guide == 1 || guide == 3);
    }
}

}  // namespace
}  // namespace Network
