/*
 * Brings the game up and carries it through pause and resume. prepare() first wires the layers
 * together, then sets the resolution and search paths, and last loads the saved data, the volumes
 * and the shared sprite sheets; applicationDidFinishLaunching() runs it and puts the splash scene
 * on top. The two handlers below are a pair: going to the background stops the animation and
 * silences the sound, and coming back undoes both.
 */
#include "app/AppDelegate.h"

#include "app/Wiring.h"
#include "data/master/MConstant.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"
#include "net/CatApi.h"
#include "net/PlatformUtils.h"
#include "platform/FoxPlugin.h"
#include "platform/LocalNotification.h"
#include "platform/NativeBridge.h"
#include "scenes/title/SplashScene.h"

using namespace Scenes;

namespace {

constexpr Size kDesignSize{1334, 750};
// 14 days of 86,400 seconds are 1,209,600, which fits an int.
constexpr int kComeBackSeconds = 14 * 24 * 60 * 60;

// prepare() loads this list and the destructor removes it, so a sheet added here is handled at
// both ends.
constexpr std::array kSharedSheets{"Img/Common/TapTrace/UI_TapTracePlist.plist", "Img/Common/Popup/UI_PopupPlist.plist",
                                   "Img/Common/UI_Common01Plist.plist"};

}  // namespace

AppDelegate::~AppDelegate() {
    // When the cache has already gone there is nothing to remove, so teardown passes over it.
    if (auto* frames = SpriteFrameCache::findInstance()) {
        for (const char* sheet : kSharedSheets) frames->removeSpriteFramesFromFile(sheet);
    }
}

void AppDelegate::prepare() {
    wireScreens();
    wireNetwork();
    wirePlatform();

    startPurchaseHandler();
    FoxPlugin::sendConversion("mewlark://");
    Director::getInstance()->setDesignResolutionSize(kDesignSize);
    Director::getInstance()->setAnimationInterval(1.0f / 60);

    // Downloads come first, so that they override what the app was shipped with.
    FileUtils* files = FileUtils::getInstance();
    files->addSearchPath(platform::NativeBridge::getResourcePath() + "res");
    files->addSearchPath(files->getWritablePath() + "res");
    files->addSearchPath("res");

    Network::PlatformUtils::getInstance()->loadDataFromFile();
    Sound::SoundManager::getInstance()->setVolume();
    // The sheets have relative names, so they are loaded after the search paths are set.
    for (const char* sheet : kSharedSheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

bool AppDelegate::applicationDidFinishLaunching() {
    prepare();
    BaseScene* splash = SplashScene::createScene();
    UtilScene::addDefaultTapEffect(splash);
    Director::getInstance()->runWithScene(splash);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    Network::PlatformUtils::getInstance()->saveTime();

    auto* sound = Sound::SoundManager::getInstance();
    // The old levels are not kept here: setVolume() sets them again on the way back.
    sound->setBackgroundMusicVolume(0);
    sound->setEffectsVolume(0);
    sound->setVoiceVolume(0);
    sound->stopAllSEVoice();

    // Cancelling first keeps a single notice under this id, with its 14 days counted anew from
    // each trip to the background.
    LocalNotification::cancel(LocalNotification::kComeBackId);
    LocalNotification::show(DataBase::MConstantDao::getInstance()->getStringValue("local.push.comeback"),
                            kComeBackSeconds, LocalNotification::kComeBackId);
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    Sound::SoundManager::getInstance()->setVolume();
    Network::CatApi::getInstance()->makeCatMessage(false);
    Sound::SoundManager::getInstance()->replayLoopSe();
}
