#pragma once

#include "engine/base/Singleton.h"
#include "framework/base/Cursol.h"

namespace Scenes {

/// Leads a new player through the checkpoints of the first play. At each it locks the screen, lets the navigator talk,
/// and then points at the one thing to do next.
class TutorialManager : public engine::Ref, public engine::Singleton<TutorialManager> {
public:
    /// Screens say where the player is. Both do nothing outside the tutorial.
    static void enterScene(engine::Node* scene, bool isAlsoNode = true);
    static void enterNode(engine::Node* node);
    /// `nextTutorial()`, but only while the tutorial runs.
    static void advance();

    void nextTutorial();
    /// Takes a player who has logged in with an unfinished tutorial to the right screen.
    static void checkTutorialScene();
    /// Saves the checkpoint. After the last one, logs in and fetches the rest of the game.
    void sendApi();

    void frontAction();
    void afterAction();
    void showTutorialNode();
    static void sceneLock(bool unlocked);

    /// The screen, and the popup or screen that the player is working in.
    engine::WeakRef<engine::Node> currentScene;
    engine::WeakRef<engine::Node> currentNode;

private:
    static void sendLoginApi();
    static void getVersionResource();
};

}  // namespace Scenes
