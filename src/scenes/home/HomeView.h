#pragma once

#include <optional>
#include <vector>

#include "net/HarvestApi.h"
#include "scenes/home/GardenParts.h"
#include "scenes/home/HomeModel.h"

namespace Scenes {

class GardenLayer;
class GrowFieldNode;

/// The garden in its scroll view, the fields, the buttons with their badges, and every popup that the home opens.
class HomeView : public SceneView<HomeModel> {
public:
    using UseCoinType = Network::HarvestApi::UseCoinType;

    void initView() override;
    /// Brings the garden, the fields and the music to the present time of day.
    void updateTimeView();
    void showCat();
    void pointAtFirstField();

    // These do nothing while a popup is open.
    void pressedFeeding();
    /// Shows the food that the server has said is out.
    void setManma();
    void pressedCamera();
    void showCatMsgPopupWindow();
    void showMissionPopupWindow();
    void showPresentPopupWindow();

    // These call `popupCloseCallback` when they have closed.
    void showLoginBonus();
    void showEventLoginBonus();
    void showInfomation();

    void showInitNaviTutorial();
    void showInitNaviHarvest();

    void showHarvestUseCoinPopup(Id growId);
    void showTruncationPopup();

    Callback<> feedingCallback, cameraCallback, catMsgCallback, missionCallback, presentCallback, clearQuestCallback,
        bannerCallback;
    Callback<> popupCloseCallback;
    Callback<> harvestEndCallback;
    Callback<void(Id growId, UseCoinType type)> harvestUseCoinCallback;

private:
    void setupViewInfo() override;
    void initBtn() override;
    void createGarden();
    void createFields();
    /// Null for an id that no field has.
    GrowFieldNode* fieldOf(Id growId) const;

    void setupCountIconArea();
    void setDispPresentBox();
    void showBadge(std::string_view name, bool shown);
    void setTutorialBtn();

    void open(Node* popup) { owner()->addChild(popup, ZOrder::kMenuPopup); }
    void showPopupCat(Id catId);
    void updatePopupCat();
    void showInitNaviCatInfo();
    void onMissionsClosed();

    void showGrowInfoPopup(Id growId);
    void showHarvestUseCoinConfirmPopup(Id growId, UseCoinType type);
    void showHarvestTollCoinPopup();
    void useCoinHarvest(Id growId);

    std::optional<LoadedSheet> fieldSheet_;
    WeakRef<GardenLayer> garden_;
    std::vector<RefPtr<GrowFieldNode>> fields_;
};

}  // namespace Scenes
