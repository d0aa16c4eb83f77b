/*
 * Fills the hooks through which the platform code reaches the screens, the sound, the saved data
 * and the server. Most hooks forward one call to a singleton looked up at that moment; a receipt
 * takes several steps, in deliverReceipt().
 */
#include "app/Wiring.h"

#include "audio/SoundManager.h"
#include "framework/base/UtilScene.h"
#include "net/CatApi.h"
#include "net/PlatformUtils.h"
#include "net/ShopApi.h"
#include "platform/GameHooks.h"

using Network::PlatformUtils;
using Util::UtilScene;

namespace {

void deliverReceipt(std::int64_t goodsId, const platform::Receipt& receipt, engine::Callback<> accepted) {
    auto* api = Network::ShopApi::getInstance();
    // There is one callback slot on the shared ShopApi, filled before shopCommit() so that the
    // answer finds it. An answer of another type leaves accepted uncalled.
    api->completedCallback = [accepted](Network::ShopApiType answered) {
        if (answered == Network::ShopApiType::Android) accepted();
    };
    api->setReceipt(receipt.text);
    api->setSignature(receipt.signature);
    api->setGoodsId(goodsId);
    api->setGoodsNum(1);
    api->shopCommit();
}

}  // namespace

void wirePlatform() {
    auto& hooks = *platform::GameHooks::getInstance();

    hooks.showLoading = [](bool shown) { UtilScene::dispLoading(shown); };
    hooks.showMessage = [](const std::string& text) { UtilScene::getInstance()->showMessagePopup("", text); };
    hooks.showError = [](const std::string& text) { UtilScene::getInstance()->showErrorPopup("", text); };
    hooks.restoreVolumes = [] { Sound::SoundManager::getInstance()->setVolume(); };

    hooks.deviceUuid = [] { return PlatformUtils::getInstance()->getUUID(); };
    hooks.isAppServer = [] { return PlatformUtils::getInstance()->getIsAppServer(); };
    hooks.saveLogoutTime = [] { PlatformUtils::getInstance()->saveTime(); };
    hooks.rebuildCatMessages = [] { Network::CatApi::getInstance()->makeCatMessage(false); };

    // A file that cannot be read gives the same empty text as an empty one.
    hooks.readSaveFile = [](const std::string& path) { return PlatformUtils::getXORDecryptionChar(path).value_or(""); };
    hooks.writeSaveFile = [](const std::string& path, const std::string& text) {
        // The order turns round here: the hook takes the path first, saveXORFile() the text. Both
        // are strings, so the compiler would not notice a swap.
        PlatformUtils::saveXORFile(text, path);
    };
    hooks.deliverReceipt = deliverReceipt;
}
