/*
 * Keeps the device's own state in small files under the resource path and mirrors it in memory.
 * Loading reads a file, XORs it with the pass phrase and parses the result as JSON; saving takes
 * the same steps backwards. loadDataFromFile runs all the loaders, which fill the user record and
 * the fields here. Saving a version or the logout time updates file and field together, while
 * volumes and the device id are written from the fields as they stand. The AES, clock and random
 * helpers touch none of this state.
 */
#include "net/PlatformUtils.h"

#include "data/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/NativeBridge.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"
#include "util/UtilTool.h"

#include <algorithm>

namespace Network {
namespace {

using CommonData::UserData;
using engine::FileUtils;
using engine::valueAt;

// Both the file's name and its one key. Installed games hold it under this odd name.
constexpr const char* kCatWordName = "logout_time";
// Used here only by isSaveFileName, so that this file counts as a save file too.
constexpr const char* kPendingReceiptsName = "vxidmks";

// XOR undoes itself, so this one function both scrambles and unscrambles. The key repeats along
// the data: with a key of 4 bytes, the byte at index 5 meets the key's byte at index 1. The pass
// phrase must not be empty, since its size is the divisor. Changing it makes the files already
// saved unreadable.
std::string scrambled(std::string_view bytes) {
    const std::string& key = Util::Settings::current().passPhrase;
    std::string result(bytes);
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

std::string pathOf(const char* name) { return platform::NativeBridge::getResourcePath() + name; }

// A file that cannot be read is passed on as empty text, so callers get a map either way and need
// no error path.
ValueMap load(const char* name) {
    return Util::JsonConverter::dictionaryFrom(PlatformUtils::getXORDecryptionChar(pathOf(name)).value_or(""));
}

void save(const char* name, const ValueMap& content) {
    PlatformUtils::saveXORFile(Util::JsonConverter::strFrom(content), pathOf(name));
}

}  // namespace

void PlatformUtils::loadDataFromFile() {
    loadUserKeyData();
    loadUUID();
    // Only a device without a stored id gets a new one. It is saved at once, so that the next
    // start finds the same id.
    if (uuid_.empty()) {
        calcUUID();
        saveUUID();
    }
    loadResourceVersion();
    loadMasterVersion();
    loadVolume();
    loadTime();
    loadCatWord();
}

void PlatformUtils::loadUserKeyData() {
    const ValueMap saved = load(USERID_FILENAME);
    // The setters run for all four fields, even those the file lacks, so loading replaces whatever
    // the user record held before.
    auto* user = UserData::getInstance();
    user->setUserId(valueAt(saved, "user_id").asString());
    user->setPassword(valueAt(saved, "pass_word").asString());
    user->setBirthday(valueAt(saved, "birthday").asString());
    user->setUserName(valueAt(saved, "userName").asString());
}

void PlatformUtils::saveUserKeyData(const std::string& userId, const std::string& password, const std::string& birthday,
                                    const std::string& userName) {
    // Writes the arguments and leaves the user record alone. These four make up the file's whole
    // content, so a caller that changes one must pass the other three as well.
    save(USERID_FILENAME,
         {{"user_id", userId}, {"pass_word", password}, {"birthday", birthday}, {"userName", userName}});
}

void PlatformUtils::saveUserKeyData() {
    const auto* user = UserData::getInstance();
    saveUserKeyData(user->getUserId(), user->getPassword(), user->getBirthday(), user->getUserName());
}

// Removes only the file. The user record in memory keeps its values, and a later saveUserKeyData
// without arguments would write them back.
void PlatformUtils::deleteUserData() { FileUtils::removeFile(pathOf(USERID_FILENAME)); }

void PlatformUtils::loadUUID() { uuid_ = valueAt(load(UUID_FILENAME), "uuid").asString(); }

void PlatformUtils::saveUUID() { save(UUID_FILENAME, {{"uuid", uuid_}}); }

void PlatformUtils::loadMasterVersion() {
    const ValueMap saved = load(MASTER_VERSION);
    masterVersion_ = valueAt(saved, "m_version").asString();
    masterVersionNo_ = valueAt(saved, "m_version_no").asString();
}

void PlatformUtils::saveMasterVersion(const std::string& json, const std::string& number) {
    save(MASTER_VERSION, {{"m_version", json}, {"m_version_no", number}});
    masterVersion_ = json;
    masterVersionNo_ = number;
}

void PlatformUtils::loadResourceVersion() {
    const ValueMap saved = load(RESOURCE_VERSION);
    resourceVersion_ = valueAt(saved, "r_version").asString();
    resourceVersionNo_ = valueAt(saved, "r_version_no").asString();
}

void PlatformUtils::saveResourceVersion(const std::string& json, const std::string& number) {
    save(RESOURCE_VERSION, {{"r_version", json}, {"r_version_no", number}});
    resourceVersion_ = json;
    resourceVersionNo_ = number;
}

void PlatformUtils::removeResourceFile() {
    FileUtils::removeFile(pathOf(RESOURCE_VERSION));
    // The fields are cleared along with the file, or the old versions would stay in use until the
    // next load.
    resourceVersion_.clear();
    resourceVersionNo_.clear();
}

void PlatformUtils::loadVolume() {
    const ValueMap saved = load(VOLUME_FILENAME);
    // An empty map makes both volumes fall back to 3. Once the map holds anything, the fallback is
    // -1, so a single missing key is not mistaken for a saved step of 3.
    const int fallback = saved.empty() ? kDefaultVolume : -1;
    volumeBgmSe_ = Util::UtilTool::getInt(saved, "v_bgm", fallback);
    volumeVoice_ = Util::UtilTool::getInt(saved, "v_voice", fallback);
}

void PlatformUtils::saveVolume() { save(VOLUME_FILENAME, {{"v_bgm", volumeBgmSe_}, {"v_voice", volumeVoice_}}); }

void PlatformUtils::loadTime() { logoutTime_ = valueAt(load(USER_TIME), "logout_time").asInt64(); }

void PlatformUtils::saveTime() {
    logoutTime_ = engine::Clock::now();
    // Stored as text, which loadTime turns back into a number with asInt64; the two have to change
    // together.
    save(USER_TIME, {{"logout_time", std::to_string(logoutTime_)}});
}

bool PlatformUtils::isCatWord(Id charId) const {
    // saveCatWord stores the ids as text, so each is converted before it is compared.
    return std::ranges::any_of(valueAt(catWord_, kCatWordName).asValueVector(),
                               [charId](const Value& id) { return id.asInt64() == charId; });
}

void PlatformUtils::loadCatWord() {
    // Without a file, the map in memory stays as it is.
    if (FileUtils::getInstance()->isFileExist(pathOf(kCatWordName))) catWord_ = load(kCatWordName);
}

void PlatformUtils::saveCatWord(Id charId) {
    // A cat already noted causes neither a duplicate nor a write.
    if (isCatWord(charId)) return;
    // The list is copied, extended and put back, which also creates the key for the first cat.
    ValueVector ids = valueAt(catWord_, kCatWordName).asValueVector();
    ids.emplace_back(std::to_string(charId));
    catWord_[kCatWordName] = std::move(ids);
    saveCatWord();
}

void PlatformUtils::saveCatWord() {
    // An empty map is kept as no file at all, which is how clearCatWord gets rid of the old one.
    if (catWord_.empty()) {
        FileUtils::removeFile(pathOf(kCatWordName));
    } else {
        save(kCatWordName, catWord_);
    }
}

void PlatformUtils::clearCatWord() {
    catWord_.clear();
    saveCatWord();
}

std::optional<std::string> PlatformUtils::getXORDecryptionChar(const std::string& path) {
    const auto bytes = FileUtils::getInstance()->read(path);
    if (!bytes) return std::nullopt;
    return scrambled(*bytes);
}

void PlatformUtils::saveXORFile(std::string_view bytes, const std::string& path) {
    FileUtils::write(path, scrambled(bytes));
}

// Compares the whole name, so a path with a directory in front does not match. A new save file has
// to be added to this list to count as one.
bool PlatformUtils::isSaveFileName(std::string_view name) {
    constexpr std::string_view kNames[] = {
        USERID_FILENAME, USER_TIME,       CAT_WORD,     RESOURCE_VERSION,     MASTER_VERSION,
        UUID_FILENAME,   VOLUME_FILENAME, kCatWordName, kPendingReceiptsName, engine::UserDefault::kFileName};
    return std::ranges::find(kNames, name) != std::end(kNames);
}

std::int64_t PlatformUtils::getTimeMilliSeconds() {
    // The cast cuts off the fraction: 12.3456 seconds become 12345 milliseconds.
    return static_cast<std::int64_t>(engine::Clock::preciseNow() * 1000);
}

int PlatformUtils::getRandom(int low, int high) { return engine::Random::between(low, high); }

std::optional<PlatformUtils::Bytes> PlatformUtils::AES128Encode(const Bytes& data, const std::string& key,
                                                                const std::string& iv) {
    return PlatformUtils_objc::AES128Cryption(PlatformUtils_objc::kEncrypt, data, key, iv);
}

std::optional<PlatformUtils::Bytes> PlatformUtils::AES128Decode(const Bytes& data, const std::string& key,
                                                                const std::string& iv) {
    return PlatformUtils_objc::AES128Cryption(PlatformUtils_objc::kDecrypt, data, key, iv);
}

std::optional<PlatformUtils::Bytes> PlatformUtils::AES128Encode_Userid(const Bytes& data, const std::string& key,
                                                                       const std::string& iv) {
    // Goes to the bridge's own routine for user ids, not the one that AES128Encode and
    // AES128Decode share, so the calls are not interchangeable.
    return PlatformUtils_objc::AES128Cryption_Userid(PlatformUtils_objc::kEncrypt, data, key, iv);
}

}  // namespace Network
