#include "util/Settings.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "SampleSettings.h"
#include "engine/base/Singleton.h"
#include "util/JsonConverter.h"

namespace Util {
namespace {

struct Shape {
    const char* pattern;
    const char* description;
};

struct Field {
    const char* key;
    std::string Settings::*member;
    Shape shape;
};

constexpr Shape kSalt{"[ -~]{6}", "6 printable ASCII characters"};

constexpr Field kFields[] = {
    {"app_version", &Settings::appVersion, {"[0-9]+(\\.[0-9]+)*", "numbers joined by dots"}},
    {"settings_url", &Settings::settingsUrl, {"https?://[!-~]+/setting/", "an address that ends in /setting/"}},
    {"outside_page_host", &Settings::outsidePageHost, {"https?://[^/ ]+", "a scheme and a host, without a path"}},
    {"pass_phrase", &Settings::passPhrase, {"[a-z]{7}[0-9]{4}", "7 lowercase letters followed by 4 digits"}},
    {"master_zip_password", &Settings::masterZipPassword, {"[ -~]{16}", "16 printable ASCII characters"}},
    {"salt_regist_1", &Settings::saltRegist1, kSalt},
    {"salt_regist_2", &Settings::saltRegist2, kSalt},
    {"salt_login", &Settings::saltLogin, kSalt},
    {"salt_video_1", &Settings::saltVideo1, kSalt},
    {"salt_video_2", &Settings::saltVideo2, kSalt},
    {"salt_transfer_1", &Settings::saltTransfer1, kSalt},
    {"salt_transfer_2", &Settings::saltTransfer2, kSalt},
    {"product_id_prefix", &Settings::productIdPrefix, {"[a-z0-9_]+(\\.[a-z0-9_]+)+", "a reverse-domain name"}},
    {"store_public_key", &Settings::storePublicKey, {"[A-Za-z0-9+/]+={0,2}", "Base64 text"}},
    {"tapjoy_sdk_key", &Settings::tapjoySdkKey, {"[A-Za-z0-9_-]{60}", "60 characters of URL-safe Base64"}},
};

struct CurrentSettings : engine::Singleton<CurrentSettings> {
    Settings value = Settings::sample();
};

}  // namespace

Settings Settings::parse(std::string_view json) {
    const engine::ValueMap values = JsonConverter::dictionaryFrom(json);
    if (values.empty()) throw std::runtime_error("the settings are not a JSON object with values");

    Settings settings;
    for (const Field& field : kFields) {
        const auto found = values.find(field.key);
        if (found == values.end()) throw std::runtime_error(fmt::format("the setting \"{}\" is missing", field.key));

        settings.*field.member = found->second.asString();
        if (!std::regex_match(settings.*field.member, std::regex(field.shape.pattern))) {
            throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", field.key, field.shape.description));
        }
    }
    return settings;
}

Settings Settings::load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    return parse(std::string(std::istreambuf_iterator<char>(stream), {}));
}

Settings Settings::sample() { return parse(kSampleSettings); }

Settings& Settings::current() { return CurrentSettings::getInstance()->value; }

}  // namespace Util
