#pragma once

#include "data/player/TStory.h"
#include "scenes/cat/CatPages.h"

namespace Scenes {

/// The cat's episodes: those that the player has, and then the next one without its title.
class CatDetailAlbumModel : public Model {
public:
    enum class DispType { Main = 0, Event = 1 };
    using StoryList = std::vector<DataBase::StoryData>;

    void initModel();

    const DataBase::CharData& getCharData() const { return cat_; }
    DispType getDispType() const { return dispType_; }
    void setDispType(DispType type) { dispType_ = type; }
    const StoryList& getMStoryStatusListMain() const { return main_; }
    const StoryList& getMStoryStatusListEvent() const { return event_; }
    /// The list on show, and one of its rows.
    const StoryList& getMStoryStatusList() const { return dispType_ == DispType::Main ? main_ : event_; }
    const DataBase::StoryData& getMStoryStatus(int index) const { return getMStoryStatusList().at(index); }

private:
    DataBase::CharData cat_;
    DispType dispType_ = DispType::Main;
    StoryList main_, event_;
};

/// The figure beside a list of episodes.
class CatDetailAlbumView : public View<CatDetailAlbumModel> {
public:
    using DispType = CatDetailAlbumModel::DispType;

    void initView() override;
    void showStoryList();

    Callback<void(DispType)> listCallback;
    Callback<void(Id storyId)> playCallback;

private:
    void selectRow(const ListView& list, int index);

    int selectedIndex_ = -1;
};

/// The album tab, where a story can be read again.
class CatDetailAlbumNode : public NodeTriad<CatDetailAlbumNode, CatDetailAlbumModel, CatDetailAlbumView> {
public:
    void createModule();
};

}  // namespace Scenes
