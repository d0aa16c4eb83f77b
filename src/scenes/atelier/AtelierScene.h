#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct AtelierModel : Model {
    /// The picture of the running event; empty when there is none.
    static std::string getBannerPath();
};

/// The workroom with its four corners, each of which opens a popup.
class AtelierView : public SceneView<AtelierModel> {
public:
    void initView() override;

    /// A positive id is the recipe to select.
    void showFoodPopupWindow(Id foodId);
    void showPresentPopupWindow(Id presentId);
    void showItemListPopupWindow();
    void showPowerUpPopupWindow();

    Callback<> homeCallback, eventCallback;
    Callback<> foodCallback, presentCallback, itemListCallback, powerUpCallback;

private:
    void setupViewInfo() override { csbName = "Scene/Atelier/AtelierScene.csb", bgmName = Sound::BGM_ATELIER; }
    void initBtn() override;
    void showBanner();
    template <class Recipes>
    void showRecipes(Id targetId);
};

/// Where the player cooks, makes presents, strengthens clothes and looks through their belongings.
class AtelierScene : public SceneTriad<AtelierScene, AtelierModel, AtelierView> {
public:
    /// The popup that opens on entry.
    enum class ViewType { None = 0, Food = 1, Present = 2, ItemList = 3, PowerUp = 4 };

    /// Switches to the atelier, which opens that popup.
    static void goTo(ViewType viewType);

    void createModule();
    void sendApi() override { getModel()->initModel(); }
    void onEnter() override;

    ViewType getViewType() const { return viewType_; }
    void setViewType(ViewType viewType) { viewType_ = viewType; }
    /// The food that its popup selects.
    Id getTargetId() const { return targetId_; }
    void setTargetId(Id targetId) { targetId_ = targetId; }

private:
    ViewType viewType_ = ViewType::None;
    Id targetId_ = 0;
};

}  // namespace Scenes
