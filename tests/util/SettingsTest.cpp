/*
 * Checks how settings are accepted or refused, and how Base64 and JSON conversion behave at their
 * edges. A map of acceptable settings is spoiled one key at a time, written as JSON and parsed,
 * and the exception's message comes back as a string to compare. An empty string means the
 * settings were accepted.
 */
#include "util/Settings.h"

#include "util/Hash.h"
#include "util/JsonConverter.h"

#include <gtest/gtest.h>

namespace Util {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueMap soundSettings() {
    ValueMap values{{"app_version", "2.10"},
                    {"settings_url", "https://game.example/setting/"},
                    {"outside_page_host", "https://example.org"},
                    {"pass_phrase", "abcdefg1234"},
                    {"master_zip_password", std::string(16, 'z')},
                    {"product_id_prefix", "org.example.game"},
                    {"store_public_key", "QUJDRA=="},
                    {"tapjoy_sdk_key", std::string(60, 'k')}};
    // Takes the last six characters of the padded name: "login" becomes "--login", cut from
    // position 1 to "-login". A name under four characters would wrap the unsigned subtraction and
    // make substr throw.
    for (const std::string salt : {"regist_1", "regist_2", "login", "video_1", "video_2", "transfer_1", "transfer_2"}) {
        values["salt_" + salt] = ("--" + salt).substr(salt.size() - 4);
    }
    return values;
}

// Another exception type is not caught here and fails the calling test.
std::string complaintAbout(const ValueMap& values) {
    try {
        Settings::parse(JsonConverter::strFrom(values));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Settings, AMissingOrMisshapenValueIsNamedButNeverShown) {
    EXPECT_EQ(complaintAbout(soundSettings()), "");
    for (const auto& entry : soundSettings()) {
        // Starting from a fresh map keeps exactly one key at fault in each round.
        ValueMap values = soundSettings();
        values[entry.first] = "my secret?";
        EXPECT_NE(complaintAbout(values).find(entry.first), std::string::npos) << entry.first;
        EXPECT_EQ(complaintAbout(values).find("my secret"), std::string::npos) << entry.first;
        values.erase(entry.first);
        EXPECT_EQ(complaintAbout(values), "the setting \"" + entry.first + "\" is missing");
    }
    EXPECT_THROW(Settings::load("no such file"), std::runtime_error);
    EXPECT_NO_THROW(Settings::sample());
}

TEST(Hash, Base64WrapsAfterEveryFullLineAndAtTheEnd) {
    EXPECT_EQ(base64("ねこ"), "44Gt44GT");
    EXPECT_EQ(base64("", 72), "");
    // 100 bytes give 33 groups of "AAAA" plus "AA==", 136 characters in all, which leaves 64 for
    // the second line.
    EXPECT_EQ(base64(std::string(100, '\0'), 72), std::string(72, 'A') + "\n" + std::string(62, 'A') + "==\n");
}

TEST(JsonConverter, KeepsEveryKindOfValueAndGivesNothingForAnythingButAnObject) {
    const ValueMap document{{"id", 9007199254740991.0},
                            {"list", ValueVector{true, Value(), "ね\"こ\n", ValueMap{{"half", 0.5}}}}};
    EXPECT_EQ(JsonConverter::dictionaryFrom(JsonConverter::strFrom(document)), document);
    // When a key repeats, the first value wins.
    EXPECT_EQ(JsonConverter::dictionaryFrom(R"({"a":"first", "a":"second"})"), (ValueMap{{"a", "first"}}));
    for (const char* text : {"", "[1]", "3", R"({"a":)"}) EXPECT_TRUE(JsonConverter::dictionaryFrom(text).empty());
}

}  // namespace
}  // namespace Util
