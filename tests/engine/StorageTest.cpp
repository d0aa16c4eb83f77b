/*
 * Checks what is kept on disk: the search for files, the replacing of files and the settings. A
 * Sandbox stands for the device in each test, giving paths to write under and, for the settings, a
 * restart. Files are put there directly and then read through the engine, or the other way round.
 */
#include "engine/Sandbox.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FileUtils, DownloadsOverrideAssetsAsSoonAsTheyArrive) {
    const Sandbox device;
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(device.path("app"));
    // Paths are searched in the order they are added, so the writable folder must come first for a
    // download to win.
    files->addSearchPath(files->getWritablePath() + "res");
    files->addSearchPath("res");

    EXPECT_FALSE(files->read("Img/cat.png"));
    device.write("app/res/Img/cat.png", "bundled");
    EXPECT_EQ(files->read("Img/cat.png"), "bundled");
    device.write("res/Img/cat.png", "downloaded");
    EXPECT_EQ(files->read("Img/cat.png"), "downloaded");

    // A name that already starts with "res" finds the bundled file, not the download.
    EXPECT_EQ(files->read("res/Img/cat.png"), "bundled");
    EXPECT_EQ(files->read(device.path("app/res/Img/cat.png")), "bundled");
    EXPECT_FALSE(files->isFileExist("Img"));
    EXPECT_FALSE(files->isFileExist(""));

    // A screen may probe for thousands of optional pictures as it opens: misses are not remembered, yet cheap.
    // The game does these in about a frame; the sanitized build is several times slower.
    const std::clock_t start = std::clock();
    for (int i = 0; i < 10'000; ++i) files->isFileExist("Img/cat_" + std::to_string(i) + ".png");
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 0.5);
}

TEST(FileUtils, WritesForTheOwnerAloneAndLeavesNoDraftBehind) {
    const Sandbox device;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(FileUtils::write(device.path("saves/one"), "old and longer"));
    device.write("saves/one.draft", "left by a process that was killed");
    ASSERT_TRUE(FileUtils::write(device.path("saves/one"), bytes));
    EXPECT_FALSE(FileUtils::write(device.path("saves"), "a folder is in the way"));

    EXPECT_EQ(device.read("saves/one"), bytes);
    EXPECT_EQ(fs::status(device.path("saves/one")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The two entries are the folder "saves" and the file "one"; a draft left over would make
    // three.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(device.path()), {}), 2);
}

TEST(UserDefault, KeepsSettingsOverARestart) {
    const Sandbox device;
    const std::string awkward = "ねこ \"a\"\\\n";
    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("push", false);
    settings->setIntegerForKey("sort", -3);
    settings->setDoubleForKey("time", 1775012400.25);
    settings->setStringForKey(awkward, awkward);
    settings->setStringForKey("empty", "");
    settings->setIntegerForKey("gone", 1);
    ASSERT_TRUE(settings->flush());
    // Comes after the flush, yet must outlast the restart: the read below gives the fallback 7,
    // not the stored 1.
    settings->deleteValueForKey("gone");

    device.restart();
    settings = UserDefault::getInstance();
    EXPECT_FALSE(settings->getBoolForKey("push", true));
    EXPECT_EQ(settings->getIntegerForKey("sort"), -3);
    EXPECT_EQ(settings->getDoubleForKey("time"), 1775012400.25);
    EXPECT_EQ(settings->getStringForKey(awkward), awkward);
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(settings->getStringForKey("empty", "fallback"), "");
    EXPECT_EQ(settings->getIntegerForKey("gone", 7), 7);
}

}  // namespace
}  // namespace engine
