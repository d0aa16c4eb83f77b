#pragma once

#include "scenes/story/StoryView.h"

namespace Scenes {

/// Plays the episode that `Network::StoryApi` names, reports a first reading, and returns to the screen that asked.
class StoryScene : public SceneTriad<StoryScene, StoryModel, StoryView> {
public:
    void createModule();
    void onEnterTransitionDidFinish() override;
    /// Turns a page each second, until the player touches anything.
    void setAutoPlay(bool on);

private:
    void endStory();
    static void nextScene();
};

}  // namespace Scenes
