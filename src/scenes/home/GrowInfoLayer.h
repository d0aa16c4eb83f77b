#pragma once

#include "data/player/TGrow.h"
#include "framework/base/Triad.h"
#include "net/HarvestApi.h"

namespace Scenes {

/// What an early harvest costs in paid coins.
int harvestCost(const DataBase::MGrow& grow, Network::HarvestApi::UseCoinType type);

/// How much the dearer offer brings, as growing time: "2時間分".
std::string fullHarvestText();

/// A growing field and the time that it still needs.
struct GrowInfoModel : Model {
    void setData(Id growId);
    void calcRemainingTime();
    bool canHarvest() const { return remainingTime <= 0; }
    int getElapsedPercent() const;
    std::string getDispRemainingTime() const;

    DataBase::MGrow grow;
    DataBase::TGrow userGrow;
    std::int64_t remainingTime = 0;
};

/// The balloon itself: the crop, the countdown and the two offers.
class GrowInfoView : public View<GrowInfoModel> {
public:
    enum class BalloonTailPos { LeftTop = 1, RightTop, LeftBottom, RightBottom };

    void initView() override;
    /// The balloon stands at the point, and is moved only as far as keeps it inside the window.
    void setBalloonPosition(BalloonTailPos tail, Vec2 point);
    void updateView();
    void playOpenAnimation();
    /// Ignored while the balloon opens or closes.
    void playCloseAnimation(Callback<> closed);

    Callback<> oneUnitCallback, fullCallback, closeCallback;

private:
    void showMaterial();
    /// The coin of the dearer offer keeps its place in the scene file.
    void showOffer(std::string_view name, int price, const std::string& yield, bool coinBesideText);

    bool busy_ = true;
};

/// Opens over a growing field and offers to buy the wait off. Its opener asks and pays.
class GrowInfoLayer : public LayerTriad<GrowInfoLayer, GrowInfoModel, GrowInfoView> {
public:
    using UseCoinType = Network::HarvestApi::UseCoinType;

    /// Nothing shows until `setup`.
    void createModule();
    void setup(Id growId);
    void setBallonPosition(GrowInfoView::BalloonTailPos tail, Vec2 point) {
        getView()->setBalloonPosition(tail, point);
    }
    void openBallon();
    void closeBallon() { removeFromParent(); }

    Callback<void(UseCoinType)> useCoinCallback;
    Callback<> coinShortageCallback;

private:
    void checkUseMoney(UseCoinType type);
    void updateDisp();
};

}  // namespace Scenes
