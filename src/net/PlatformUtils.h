#pragma once

#include "engine/base/Singleton.h"
#include "net/Types.h"
#include "platform/PlatformUtils_objc.h"

#include <optional>
#include <string>
#include <string_view>

namespace Network {

// The save files are scrambled JSON, whatever their names suggest.
constexpr const char* USERID_FILENAME = "neko1.zip";
constexpr const char* USER_TIME = "neko2.zip";
constexpr const char* CAT_WORD = "neko3.zip";
constexpr const char* RESOURCE_VERSION = "neko4.zip";
constexpr const char* MASTER_VERSION = "neko6.zip";
constexpr const char* UUID_FILENAME = "neko7.zip";
constexpr const char* VOLUME_FILENAME = "neko11.zip";

/// What this device knows apart from the player's tables, and the save files that keep it. Setters write no file.
class PlatformUtils : public engine::Singleton<PlatformUtils> {
public:
    static constexpr int kDefaultVolume = 3;

    /// Reads every save file, and gives a new device its id.
    void loadDataFromFile();

    void loadUserKeyData();
    void saveUserKeyData(const std::string& userId, const std::string& password, const std::string& birthday,
                         const std::string& userName);
    /// Saves those four from the user record.
    void saveUserKeyData();
    void deleteUserData();

    const std::string& getUUID() const { return uuid_; }
    static std::string generateUUID() { return PlatformUtils_objc::generateUUID(); }
    void calcUUID() { uuid_ = generateUUID(); }
    void loadUUID();
    void saveUUID();

    /// The version of each file as JSON text, and one number for them all.
    const std::string& getMasterVersion() const { return masterVersion_; }
    void setMasterVersion(std::string json) { masterVersion_ = std::move(json); }
    const std::string& getMasterVersionNo() const { return masterVersionNo_; }
    void setMasterVersionNo(std::string number) { masterVersionNo_ = std::move(number); }
    void loadMasterVersion();
    void saveMasterVersion(const std::string& json, const std::string& number);

    const std::string& getResourceVersion() const { return resourceVersion_; }
    void setResourceVersion(std::string json) { resourceVersion_ = std::move(json); }
    const std::string& getResourceVersionNo() const { return resourceVersionNo_; }
    void setResourceVersionNo(std::string number) { resourceVersionNo_ = std::move(number); }
    void loadResourceVersion();
    void saveResourceVersion(const std::string& json, const std::string& number);
    /// Forgets the resource versions, so that every pack counts as new.
    void removeResourceFile();

    /// Steps from 0 to 10.
    int getVolumeBgmSe() const { return volumeBgmSe_; }
    void setVolumeBgmSe(int step) { volumeBgmSe_ = step; }
    int getVolumeVoice() const { return volumeVoice_; }
    void setVolumeVoice(int step) { volumeVoice_ = step; }
    void loadVolume();
    void saveVolume();

    std::int64_t getLogoutTime() const { return logoutTime_; }
    void setLogoutTime(std::int64_t time) { logoutTime_ = time; }
    void loadTime();
    /// Makes this moment the logout time.
    void saveTime();

    /// The cats whose first-visit cut-in has been shown.
    const ValueMap& getCatWord() const { return catWord_; }
    void setCatWord(ValueMap catWord) { catWord_ = std::move(catWord); }
    bool isCatWord(Id charId) const;
    void loadCatWord();
    void saveCatWord(Id charId);
    void saveCatWord();
    void clearCatWord();

    const std::string& getToken() const { return token_; }
    void setToken(std::string token) { token_ = std::move(token); }
    bool getIsCheckVersion() const { return isCheckVersion_; }
    void setIsCheckVersion(bool flag) { isCheckVersion_ = flag; }
    bool getIsAppServer() const { return isAppServer_; }
    void setIsAppServer(bool flag) { isAppServer_ = flag; }
    /// The device's clock minus the server's, in seconds.
    double getDefServerTime() const { return defServerTime_; }
    void setDefServerTime(double seconds) { defServerTime_ = seconds; }

    /// Reads and unscrambles a file; nothing when it cannot be read.
    static std::optional<std::string> getXORDecryptionChar(const std::string& path);
    static void saveXORFile(std::string_view bytes, const std::string& path);
    /// True for the files of the writable path that no download may replace.
    static bool isSaveFileName(std::string_view name);

    static std::int64_t getTimeMilliSeconds();
    /// Both ends included.
    static int getRandom(int low, int high);

    using Bytes = PlatformUtils_objc::Bytes;
    static std::optional<Bytes> AES128Encode(const Bytes& data, const std::string& key, const std::string& iv);
    static std::optional<Bytes> AES128Decode(const Bytes& data, const std::string& key, const std::string& iv);
    static std::optional<Bytes> AES128Encode_Userid(const Bytes& data, const std::string& key, const std::string& iv);

private:
    std::string uuid_;
    std::string resourceVersionNo_;
    std::string resourceVersion_;
    std::string masterVersion_;
    std::string masterVersionNo_;
    std::string token_;
    int volumeBgmSe_ = kDefaultVolume;
    int volumeVoice_ = kDefaultVolume;
    bool isCheckVersion_ = false;
    std::int64_t logoutTime_ = 0;
    ValueMap catWord_;
    bool isAppServer_ = false;
    double defServerTime_ = 0;
};

}  // namespace Network
