/*
 * Runs the zip reader and extractor against real archives built in a Sandbox folder, then damaged
 * or patched byte by byte where a test needs a bad one. Each test writes a.zip before using it,
 * and the fixture's read helper opens that same file. Failure shows up as an empty optional when
 * reading and as false when extracting.
 */
#include "util/Zip.h"

#include "engine/Sandbox.h"
#include "util/UtilTool.h"

#include <gtest/gtest.h>

namespace Util {
namespace {

std::string numbersUpTo(int count) {
    std::string text;
    for (int number = 0; number < count; ++number) text += std::to_string(number) + ',';
    return text;
}

class Zip : public testing::Test {
protected:
    // An empty optional differs from an empty string, so a missing entry can't pass for an empty
    // file.
    std::optional<std::string> read(const std::string& entry, const std::string& password = "secret") const {
        return readZipEntry(device.path("a.zip"), entry, password);
    }

    Sandbox device;
};

TEST_F(Zip, ReadsStoredDeflatedAndEncryptedEntries) {
    const std::string large = numbersUpTo(50'000);
    for (const char* options : {"-0", "-9", "-0 -P secret", "-9 -P secret"}) {
        SCOPED_TRACE(options);
        device.zip("a.zip", {{"large.csv", large}, {"empty.csv", ""}}, options);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both strings of 288,890
        // characters.
        EXPECT_TRUE(read("large.csv") == large);
        EXPECT_EQ(read("empty.csv"), "");
        EXPECT_FALSE(read("LARGE.csv"));
    }
}

TEST_F(Zip, AWrongPasswordGivesNothing) {
    for (const char* options : {"-0 -P secret", "-9 -P secret"}) {
        device.zip("a.zip", {{"a.csv", numbersUpTo(100)}}, options);
        EXPECT_FALSE(read("a.csv", "Secret"));
        EXPECT_FALSE(read("a.csv", ""));
    }
}

// This reaches the claimed sizes, the checksum, the method and the offsets as well as the data.
TEST_F(Zip, NoDamagedByteEverGivesWrongContent) {
    const std::string content = numbersUpTo(40);
    device.zip("a.zip", {{"a.csv", content}}, "-X -P secret");
    const std::string sound = device.read("a.zip");
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        // XOR with a nonzero value changes whatever byte is there, so no round tests an undamaged
        // archive.
        damaged[at] ^= 0x55;
        device.write("a.zip", damaged);
        // Reading nothing is acceptable and falls back to the right content; only different
        // content fails.
        EXPECT_EQ(read("a.csv").value_or(content), content) << "byte " << at;
    }
}

TEST_F(Zip, ExtractsFoldersAndReplacesFiles) {
    // The file must exist beforehand so that extraction has something to replace.
    device.write("out/res/old.txt", "old");
    device.zip("a.zip", {{"res/Img/Cat/1.png", "cat"}, {"res/old.txt", "new"}});

    EXPECT_TRUE(extractZip(device.path("a.zip"), device.path("out/"), "", "res/"));
    EXPECT_EQ(device.read("out/res/Img/Cat/1.png"), "cat");
    EXPECT_EQ(device.read("out/res/old.txt"), "new");
    EXPECT_FALSE(extractZip(device.path("missing.zip"), device.path("out/")));
}

TEST_F(Zip, RefusesNamesThatLeaveTheFolder) {
    // zip itself will not store such names, so they are patched in over one of the same length.
    const std::string harmless = "res/aaaaaaaaaa";
    // With -D the archive has no separate entry for the res/ folder, leaving the patched name as
    // its only entry.
    device.zip("a.zip", {{harmless, "planted"}}, "-D");
    const std::string sound = device.read("a.zip");
    const std::pair<std::string, std::string> cases[] = {
        {"../aaaaaaaaaaa", ""}, {"/aaaaaaaaaaaaa", ""}, {"res/../../aaaa", "res/"}, {"saved-settings", "res/"}};
    for (const auto& [name, prefix] : cases) {
        // The name occurs in both the entry's own header and the central directory, and both are
        // replaced. Equal length keeps the stored lengths and offsets valid, so the refusal comes
        // from the name itself.
        device.write("a.zip", UtilTool::replaceStr(sound, harmless, name));
        EXPECT_FALSE(extractZip(device.path("a.zip"), device.path("out/"), "", prefix)) << name;
        // Only a.zip may remain: a file that climbed out of out/ would land beside it, and even
        // out/ must not have been created.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.path()), {}), 1) << name;
    }
}

}  // namespace
}  // namespace Util
