#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Scenes {

using namespace engine;

/// A full screen. It listens to the back key.
class BaseScene : public Scene {
public:
    BaseScene();

    /// Makes the screen's first request or set-up, just before it fades in.
    virtual void sendApi() {}

    /// Closes the topmost popup as the back key does, unless a request is under way.
    void closePopup();
    /// The usual back key: closes the topmost popup, and when there is none runs `otherwise`.
    void closePopupOr(const Callback<>& otherwise);
    /// Asks whether to quit the game.
    void showGameEnd();

    static std::string getClassName() { return "N6Scenes9BaseSceneE"; }

    Callback<> backKeyCallback;

private:
    void createKeyEvent();
    void onBackKey(KeyPhase phase);
};

/// A window-sized part of a screen.
class BaseLayer : public Layer {
public:
    static std::string getClassName() { return "N6Scenes9BaseLayerE"; }
};

/// A widget, or the host of a popup.
class BaseNode : public Node {
public:
    /// Closes the popup named `popupName`; once it has closed, runs `closeCallback` and leaves the scene.
    virtual void closePopup();
    void callBtnClose() { closeCallback(); }

    static std::string getClassName() { return "N6Scenes8BaseNodeE"; }

    Callback<> closeCallback;
    std::string popupName;
};

}  // namespace Scenes
