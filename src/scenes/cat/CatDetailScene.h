#pragma once

#include "data/player/TStory.h"
#include "scenes/cat/CatPages.h"

namespace Scenes {

/// The cat on show and its main stories.
class CatDetailModel : public Model {
public:
    void initModel();

    const DataBase::CharData& getCharData() const { return cat_; }
    const std::vector<DataBase::StoryData>& getStoryDataList() const { return stories_; }
    const DataBase::StoryData& getStoryData(int index) const { return stories_.at(index); }

private:
    DataBase::CharData cat_;
    std::vector<DataBase::StoryData> stories_;
};

/// The frame around a tab: the cat's name, the tab buttons and the strip of all the cats.
class CatDetailView : public SceneView<CatDetailModel> {
public:
    void initView() override;
    void setCharaInfo();

    Callback<> homeCallback, backCallback;
    Callback<void(Id)> selectCatCallback;
    Callback<void(DetailType)> selectTabCallback;

private:
    void setupViewInfo() override;
    void initBtn() override;
    void showTab(DetailType shown);
    void showStrip(DetailType shown);
    void showArrow(std::string_view name, int step);
    void scrollStrip(int step);
    /// Holds the name and the strip. Some tabs have widgets of the same names.
    Node* charMenu() const { return widget("nodeCharMenu"); }

    WeakRef<ListView> strip_;
};

/// One tab about one cat. `CatListApi` says which, and a change of either builds the scene afresh.
class CatDetailScene : public SceneTriad<CatDetailScene, CatDetailModel, CatDetailView> {
public:
    void createModule();
    void sendApi() override { initModule(); }
};

}  // namespace Scenes
