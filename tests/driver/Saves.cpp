/*
 * Puts into the device's storage what an earlier visit would have left there, or takes single
 * items out again so that a script can meet them afresh. Guide flags and the news go straight to
 * `UserDefault`, while the account, the cats' words and the pack versions go through
 * `PlatformUtils`. The `forget` functions undo parts of what `markEverythingRead` and
 * `markPacksInstalled` wrote.
 */
#include "driver/Saves.h"

#include "engine/services/FileUtils.h"
#include "net/PlatformUtils.h"
#include "net/StoredKeys.h"
#include "scenes/title/InfomationLayer.h"
#include "server/LocalServer.h"
#include "util/JsonConverter.h"

namespace drive {

using namespace engine;
using Util::JsonConverter;

namespace {

constexpr int kGuides = 8;
constexpr Id kGardenCats = 8;
constexpr const char* kNewsTimeKey = "showInfoTime";

Network::PlatformUtils& device() { return *Network::PlatformUtils::getInstance(); }

UserDefault& stored() { return *UserDefault::getInstance(); }

}  // namespace

void saveAccount(const server::Credentials& account) {
    device().saveUserKeyData(account.userId, account.password, account.birthday, account.name);
    Network::storeTransferId(account.transferId);
}

// Guides count from 0 to 7 but cats from 1 to 8, so the two loops differ in their bounds.
void markEverythingRead() {
    for (int guide = 0; guide < kGuides; ++guide) stored().setBoolForKey(Network::guideReadKey(guide), true);
    stored().setDoubleForKey(kNewsTimeKey, Clock::preciseNow());
    stored().setBoolForKey(Scenes::kInfoTodayKey, true);
    for (Id cat = 1; cat <= kGardenCats; ++cat) device().saveCatWord(cat);
}

void forgetGuide(int guide) { stored().deleteValueForKey(Network::guideReadKey(guide)); }

void forgetNews() { stored().deleteValueForKey(kNewsTimeKey); }

void forgetGreetings() { device().clearCatWord(); }

void markPacksInstalled(const std::filesystem::path& servedFolder) {
    device().saveResourceVersion(FileUtils::getInstance()->read((servedFolder / "resource.json").string()).value(), "");
}

// Rewrites the stored list without that pack, under the same version number. An unknown name
// throws, so that a slip in a script does not pass for a forgotten pack.
void forgetPack(const std::string& name) {
    ValueMap packs = valueAt(JsonConverter::dictionaryFrom(device().getResourceVersion()), "resource").asValueMap();
    if (packs.erase(name) == 0) throw std::runtime_error("the device has no such pack");
    device().saveResourceVersion(JsonConverter::strFrom({{"resource", packs}}), device().getResourceVersionNo());
}

}  // namespace drive
