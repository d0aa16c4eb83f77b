#pragma once

#include "scenes/home/HomeView.h"
#include "scenes/tutorial/TutorialTargets.h"

namespace Scenes {

/// The game's hub. It is built once the server has answered, greets the player with a chain of popups, and then lets
/// the cats in.
class HomeScene : public SceneTriad<HomeScene, HomeModel, HomeView>, public TutorialGarden {
public:
    ~HomeScene() override;

    void createModule();
    void sendApi() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void pointAtFirstField() override { getView()->pointAtFirstField(); }

private:
    enum PopupStep { LoginBonus, EventLoginBonus, News };

    void initView();
    void setTimer();
    void render();
    /// Runs `action` once, at the first of the timer's ticks that finds the flag set.
    void awaitFlag(const std::string& key, float interval, const bool& flag, Callback<> action);

    void showPopup();
    bool isShowTodayInfo() const;

    void checkHarvestResult();
    void pressedHarvestUseCoin(Id growId, HomeView::UseCoinType type);
    static void pressedBanner();

    bool isHomeApiDone_ = false;
    bool isPopupChainEnd_ = false;
    int popupCount_ = LoginBonus;
};

}  // namespace Scenes
