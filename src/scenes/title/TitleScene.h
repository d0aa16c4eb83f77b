#pragma once

#include "scenes/title/TitleView.h"

namespace Scenes {

/// Decides the player's road into the game: terms and registration, or login, and then the right download.
class TitleScene : public SceneTriad<TitleScene, TitleModel, TitleView> {
public:
    ~TitleScene() override;

    void createModule();
    /// Loads the masters and builds the screen, the first time.
    void sendApi() override;

private:
    void funcStartBtn();
    void welcomeNewPlayer();
    void sendRegist(const std::string& name, const std::string& birthday);
    void sendLogin();
    void aferGetEnvironment();
    void getVersionResource();

    void sendTakeOverApi();
    void showSupport();
    void downloadEverythingAgain();

    void setMovieTimer();
    void stopMovieTimer();

    bool sent_ = false;
};

}  // namespace Scenes
