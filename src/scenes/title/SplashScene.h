#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

/// Fetches the servers' addresses.
class SplashModel : public Model {
public:
    /// Does nothing once they are known.
    void getServerUrl();
    bool getInit() const { return init_; }

private:
    bool init_ = false;
};

class SplashView : public View<SplashModel> {
public:
    void initView() override;

    Callback<> retryCallback;

private:
    void endAnimation();
};

/// The first scene, which gives way to the title once its animation is over and the server has answered.
class SplashScene : public SceneTriad<SplashScene, SplashModel, SplashView> {
public:
    void createModule();
    void onEnter() override;
};

}  // namespace Scenes
