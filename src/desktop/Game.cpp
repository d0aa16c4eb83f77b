/*
 * Runs the game, or a viewer for a single scene file, as a desktop program. The constructor
 * settles paths, settings and server; launch() then mounts these and starts the application, after
 * which the owner calls update() and buildFrame() for each frame. Going to the background halts
 * updates until the return. shutDown() takes the application and the singletons down but keeps the
 * options, the settings and the local server, which live as long as the object.
 */
#include "desktop/Game.h"

#include <stdexcept>

#include "app/AppDelegate.h"
#include "audio/wyn/AudioEngine.h"
#include "desktop/SceneViewer.h"
#include "desktop/phone/Phone.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "framework/base/UtilScene.h"
#include "server/LocalServer.h"

namespace desktop {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Programs lie in bin/ of their build folder.
fs::path buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

/// Whether the title has come up and fetched the masters, which the developer's testers list.
bool isTitleReady() {
    // The scene id alone is not enough: the title may still be fading in or its downloads may
    // still be running.
    return Util::UtilScene::getInstance()->getNowSceneId() == SceneId::TITLE &&
           !Director::getInstance()->isInTransition() && HttpClient::getInstance()->isIdle();
}

}  // namespace

Game::Game(LaunchOptions options) : options_(std::move(options)) {
    // Paths are made absolute first, so a later change of the working folder cannot move them.
    // assetRoot() builds on this value and must not be asked earlier.
    options_.assets = options_.assets.empty() ? buildFolder() : fs::absolute(options_.assets);
    options_.profile = fs::absolute(options_.profile);
    if (!fs::is_directory(assetRoot() / "res")) {
        throw std::runtime_error("the assets are missing from " + (assetRoot() / "res").string());
    }
    if (!FileUtils::createDirectory(options_.profile)) {
        throw std::runtime_error("cannot make the folder " + options_.profile.string());
    }
    settings_ = options_.settings.empty() ? Util::Settings::sample() : Util::Settings::load(options_.settings);
    // Needs the settings loaded above, because it overwrites their URL. A scene file is shown
    // without a server.
    if (options_.sceneFile.empty()) chooseServer();
}

Game::~Game() { shutDown(); }

// Builds an application just for the question, so it can be answered before launch().
GLContextAttrs Game::getGLContextAttrs() const { return makeApplication()->getGLContextAttrs(); }

void Game::mount() {
    // Must come before the application starts, since it works with these settings and folders. A
    // phone that is already installed is kept.
    Util::Settings::current() = settings_;
    FileUtils::getInstance()->setAssetRoot(assetRoot());
    FileUtils::getInstance()->setWritablePath(options_.profile);
    if (!Phone::current()) Phone::install();
}

void Game::launch() {
    mount();
    application_ = makeApplication();
    developerMenuDue_ = options_.developerMenu;
    if (!application_->applicationDidFinishLaunching()) throw std::runtime_error("could not start");
    update(0);
}

void Game::shutDown() {
    // Goes from the users to what they use: drawing and scenes end while the application still
    // exists, and the singletons go last. The destructor runs this again after an explicit call,
    // so each step has to cope with nothing being left.
    renderer_.reset({});
    if (auto* director = Director::findInstance()) director->releaseScenes();
    application_.reset();
    destroySingletons();
    inBackground_ = false;
}

void Game::enterBackground() {
    // The exchange makes a repeated notice do nothing, so the device is not suspended twice. The
    // same holds for the way back.
    if (std::exchange(inBackground_, true)) return;
    EventDispatcher::getInstance()->cancelAllTouches();
    application_->applicationDidEnterBackground();
    // A minimised game mixes no silence either.
    if (wyn::AudioEngine::hasInstance()) wyn::AudioEngine::getInstance()->suspendDevice();
    // A process in the background may be ended without warning.
    UserDefault::getInstance()->flush();
}

void Game::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    if (wyn::AudioEngine::hasInstance()) wyn::AudioEngine::getInstance()->resumeDevice();
    application_->applicationWillEnterForeground();
}

void Game::update(float seconds) {
    if (inBackground_) return;
    Director::getInstance()->update(seconds);
    if (developerMenuDue_ && isTitleReady()) {
        // Cleared before the switch, so the menu opens once per launch and a later return to the
        // title stays there.
        developerMenuDue_ = false;
        Util::UtilScene::getInstance()->replaceScene(SceneId::DEBUG_MENU, true);
    }
}

const DrawList& Game::buildFrame() {
    // Starts an empty list at the present window size. The list handed out belongs to renderer_,
    // so it must be used before the next call or shutDown().
    renderer_.reset(Director::getInstance()->getWinSize());
    Director::getInstance()->draw(renderer_);
    return renderer_.getDrawList();
}

fs::path Game::assetRoot() const {
    // The three conditions bind together before the choice: any one of them selects the full set
    // in "all".
    return !showsTheGame() || options_.allAssets || options_.developerMenu ? options_.assets / "all" : options_.assets;
}

std::unique_ptr<Application> Game::makeApplication() const {
    if (showsTheGame()) return std::make_unique<AppDelegate>();
    return std::make_unique<SceneViewer>(options_.sceneFile, options_.timeline);
}

void Game::chooseServer() {
    // A server named in the options wins, even over a settings file. Without one, a settings file
    // keeps its own URL, and only when both are missing is a local server started.
    if (!options_.server.empty()) {
        // Exactly one slash ends up before "setting/", whether or not the given address ends in
        // one.
        settings_.settingsUrl = options_.server + (options_.server.ends_with('/') ? "setting/" : "/setting/");
    } else if (options_.settings.empty()) {
        server::Options local{.servedFolder = servedFolder(),
                              .clock = Clock::now,
                              .seed = options_.serverSeed,
                              .recordRequests = options_.serverSeed.has_value()};
        // The database lies in the profile folder, so each profile keeps its own progress.
        if (!options_.forgetfulServer) local.database = options_.profile / "server.sqlite";
        server_ = std::make_unique<server::LocalServer>(std::move(local));
        server_->start();
        settings_.settingsUrl = server_->settingsUrl();
    }
}

}  // namespace desktop
