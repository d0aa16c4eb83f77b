#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Util {

/// The values that differ from one deployment to the next: addresses, keys and salts.
struct Settings {
    std::string appVersion;
    /// The full address of the server's settings endpoint, ending in "/setting/".
    std::string settingsUrl;
    /// Scheme and host of the maker's web site, without a closing slash.
    std::string outsidePageHost;

    /// Keys the save files and the voice files.
    std::string passPhrase;
    std::string masterZipPassword;

    std::string saltRegist1;
    std::string saltRegist2;
    std::string saltLogin;
    std::string saltVideo1;
    std::string saltVideo2;
    std::string saltTransfer1;
    std::string saltTransfer2;

    /// The reverse-domain name alone; a product id goes on with ".uc.item" and the goods id.
    std::string productIdPrefix;
    std::string storePublicKey;
    std::string tapjoySdkKey;

    /// Both throw `std::runtime_error` naming the key that is missing or misshapen, never its value.
    static Settings parse(std::string_view json);
    static Settings load(const std::filesystem::path& file);

    /// The settings for local play, built in from content/settings.json.
    static Settings sample();

    /// What the game runs with: the sample until start-up assigns something else.
    static Settings& current();
};

}  // namespace Util
