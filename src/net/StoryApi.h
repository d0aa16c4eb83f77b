#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Carries the story that the story player is to show, and reports it as read.
class StoryApi : public Api<StoryApi> {
public:
    /// The screen that asked for the story.
    enum class SceneType { None = 0, CatDetail = 1, Home = 3 };

    void sendApi() { send("story/check", {{"story_id", storyId_}}); }
    void sendTutorialApi();

    Id getStoryId() const { return storyId_; }
    void setStoryId(Id id) { storyId_ = id; }
    SceneType getSendToScene() const { return sendToScene_; }
    void setSendToScene(SceneType scene) { sendToScene_ = scene; }

private:
    void setup(const ValueMap& answer) override;

    Id storyId_ = 0;
    SceneType sendToScene_ = SceneType::None;
};

}  // namespace Network
