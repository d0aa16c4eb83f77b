#pragma once

#include "scenes/debug/DebugScene.h"

namespace Scenes {

struct DebugMenuModel : Model {};

/// Lists the developer's actions and carries most of them out.
class DebugMenuView : public View<DebugMenuModel> {
public:
    void initView() override;
    void showDebugCutinLayer();

    Callback<> backTitleCallback;
    Callback<> cutinCallback;
    Callback<> animViewerCallback;
    Callback<> storyCallback;

private:
    /// Reports one more checkpoint after each answer, until the tutorial is over.
    static void fisnishTutorial();
};

/// The developer menu. Nothing in a normal run opens it.
class DebugMenuScene : public SceneTriad<DebugMenuScene, DebugMenuModel, DebugMenuView, DebugScene> {
public:
    void createModule();
    void sendApi() override { initModule(); }
};

}  // namespace Scenes
