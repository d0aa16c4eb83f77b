/*
 * Plays a movie file and reports its end. loadMovie prepares a hidden player, playMovie shows and
 * starts it, and endMovie, reached from the player's events or from stopMovie, hides it and runs
 * the end callbacks from view to layer.
 */
#include "scenes/title/MovieLayer.h"

#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"

namespace Scenes {

void MovieView::initView() {
    loadIntoOwner("Scene/Movie/MovieLayer.csb");
    bind("btnSkip", &skipCallback, {.sound = Sound::SE_NONE, .bounce = false});
}

void MovieView::loadMovie(const std::string& path) {
    // Without the file no player is made, which is why playMovie and endMovie test player_.
    if (!FileUtils::getInstance()->isFileExist(path)) return;
    auto* player = create<VideoPlayer>();
    player->setContentSize(winSize());
    player->setPosition(winSize().center());
    player->setKeepAspectRatioEnabled(true);
    player->setFullScreenEnabled(true);
    player->setFileName(path);
    player->addEventListener(whileAlive([this](VideoPlayer::EventType event) { videoEventCallback(event); }));
    player->setVisible(false);
    UtilScene::addChildNode(root(), "movieNode", player);
    player_ = player;
}

void MovieView::playMovie() {
    auto* sound = Sound::SoundManager::getInstance();
    sound->stopBGM();
    if (player_) {
        player_->setVolume(sound->getBackgroundMusicVolume());
        player_->setVisible(true);
        player_->play();
    }
    setEnabled("btnSkip", true);
}

void MovieView::endMovie() {
    if (player_) {
        // stop() can raise an event of its own; without the flag that event could call endMovie
        // again.
        stopping_ = true;
        player_->stop();
        stopping_ = false;
        player_->setVisible(false);
    }
    setEnabled("btnSkip", false);
    endCallback();
}

void MovieView::videoEventCallback(VideoPlayer::EventType event) {
    using Event = VideoPlayer::EventType;
    if (stopping_ || event == Event::Playing) return;
    // Completed ends the movie in any case; other events, such as a pause, do so while skipping is
    // enabled.
    if (event == Event::Completed || getModel()->enableSkip) endMovie();
}

void MovieLayer::createModule() {
    initModule();
    getView()->endCallback = [this] { endMovie(); };
    getView()->skipCallback = [this] {
        if (getModel()->enableSkip) skipCallback();
    };
}

}  // namespace Scenes
