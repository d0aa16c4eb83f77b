#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct PopupInitNaviModel : Model {
    enum class NaviType { Tutorial, Harvest, CatInfo, Order, FoodRecipe, PresentRecipe, PowerUp, Quest };

    /// Pages count from 0.
    std::string pagePath(int page) const;
    /// A guide has as many pages as there are pictures for it on the device.
    void countPages();

    NaviType naviType = NaviType::Tutorial;
    int selectedIndex = 0;
    int maxPageCount = 0;
};

using NaviType = PopupInitNaviModel::NaviType;

class PopupInitNaviView : public View<PopupInitNaviModel> {
public:
    void initView() override;
    /// Fills the popup with the model's pages, of which there must be some.
    void setup();

private:
    void setupOnePage();
    void setupMultiPage();
    void pageViewEvent(int page);
    void changeListIndex();
};

/// The pictures that explain a screen when the player first reaches it.
class PopupInitNaviNode : public NodeTriad<PopupInitNaviNode, PopupInitNaviModel, PopupInitNaviView> {
public:
    /// Tells the server that the guide is read, and shows it when the answer comes.
    void load(NaviType type);
    /// Runs when the guide turns out to have no pictures.
    void pressedClose() { pressedCloseCallback(); }

    Callback<> pressedCloseCallback;
};

/// Opens the guide on the scene, or with null on the running one. Null when the guide has been read before.
PopupInitNaviNode* showGuideOnce(NaviType type, Node* scene = nullptr);

}  // namespace Scenes
