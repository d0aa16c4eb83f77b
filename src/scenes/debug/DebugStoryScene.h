#pragma once

#include "data/master/MCharacter.h"
#include "data/master/MStory.h"
#include "scenes/debug/DebugScene.h"

namespace Scenes {

/// The cats, and the stories of the one that was chosen.
struct DebugStoryModel : Model {
    void initModel() { characters = DataBase::MCharacterDao::getInstance()->selectAll(); }
    void getStoryData(int characterIndex);
    /// Hands a story to the story player.
    void setStoryData(int storyIndex) const;

    DataBase::StoryType storyType = DataBase::StoryType::Main;
    std::vector<DataBase::MCharacter> characters;
    std::vector<DataBase::MStory> stories;
};

class DebugStoryView : public SceneView<DebugStoryModel> {
public:
    void initView() override;
    void createCharaList();
    void createStoryList();
    void selectStoryTypeBtn();

    Callback<> backCallback;
    Callback<> charaListCallback;
    Callback<void(DataBase::StoryType)> storyTypeCallback;
    Callback<void(int)> charaSelectCallback;
    Callback<void(int)> storySelectCallback;

private:
    void setupViewInfo() override;
    void initBtn() override;
    void showStories(bool shown);
};

/// Plays any story of the master data, unlocked or not.
class DebugStoryScene : public SceneTriad<DebugStoryScene, DebugStoryModel, DebugStoryView, DebugScene> {
public:
    void createModule();
    void sendApi() override { initModule(); }
};

}  // namespace Scenes
