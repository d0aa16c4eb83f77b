#pragma once

#include "scenes/gacha/GachaDraw.h"
#include "scenes/gacha/GachaModel.h"

namespace Scenes {

/// The stall with a page for each gacha, and the popups before and after a draw.
class GachaView : public SceneView<GachaModel> {
public:
    void initView() override;
    void startSceneInEffect();
    void updateGachaList();
    void jumpPageView();

    /// A popup that has closed lingers unseen for a moment, and does not count.
    bool isPopupShown() const;
    void showPlayConfirmPopup(const GachaOffer& offer);
    void showShortageCoinPopup(const GachaOffer& offer);
    void showProbabilityPopup();
    void playGacha();

    Callback<> homeCallback, eventCallback, equipCallback, probabilityCallback, freeGachaCallback;
    Callback<void(int step)> pageArrowCallback;
    Callback<void(int gachaIndex, int paymentIndex)> playCallback;
    /// The player is back from topping up; has said yes to the draw; is done with its result.
    Callback<> shopClosedCallback, commitCallback, reloadCallback;

private:
    void setupViewInfo() override;
    void initBtn() override;
    void endSceneInEffect() { setVisible("contentsNode", true); }
    void createDots();
    void changeListIndex();

    void setupGachaDataView(Node* page, const ValueMap& gacha, int index);
    void setupFreeBadge(Node* page, int index);
    void setupPlayButtons(Node* page, const ValueMap& gacha, int index);

    void disablePlayButtons();
    void showResult();
    static void showSendMailBoxPopup();
    void showReviewDialog() const;
    void reloadGachaTop(bool retry);

    WeakRef<PageView> pages_;
    RefPtr<GachaDraw> draw_;
};

}  // namespace Scenes
