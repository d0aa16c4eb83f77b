#pragma once

#include "scenes/gacha/GachaView.h"

namespace Scenes {

/// The lottery stall, where clothes are drawn for coins, for tickets or once a day for nothing.
class GachaScene : public SceneTriad<GachaScene, GachaModel, GachaView> {
public:
    void createModule();
    /// Fetches the list.
    void sendApi() override;
    void onEnterTransitionDidFinish() override;

private:
    void onListArrived();
    void validatePlay();
    void sendPlayApi();
    void turnPage(int step);
    void showFreeGacha();
    /// None after telling the player that the list makes no sense.
    std::optional<GachaOffer> selectedOfferOrError() const;

    bool isEntering_ = true;
};

}  // namespace Scenes
