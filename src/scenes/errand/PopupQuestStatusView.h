#pragma once

#include "scenes/errand/PopupQuestConfirmListView.h"
#include "scenes/errand/PopupQuestStatusModel.h"

namespace Scenes {

/// The pages about one team: its countdown while it is out, and then its stamp, its rewards and its report.
class PopupQuestStatusView : public View<PopupQuestStatusModel, PopupQuestConfirmListView> {
public:
    void showQuestStatus();
    void startCountdown();

    /// Says what calling the team back has cost, and then stamps the result.
    void showPopupClearFinsh();
    void showQuestFinish();

    Callback<> sendCompleteCallback;
    Callback<> sendRetireCallback;
    Callback<> gachaCallback;
    Callback<> closeCallback;

private:
    static constexpr const char* kCountdown = "txtQuestTime";

    void updateRemaingTime();
    void updateClearCost(int cost);
    std::string getPopupClearCost() const;
    std::string getPopupClearFinsh() const;
    void showQuestFinishComfirm();
    void showQuestRetireComfirm();
    void offerCoins();
    /// Opens a question above the page. "はい" closes it.
    void ask(PopupNode* question, Callback<> onYes);
    void showReward();

    // These are in PopupQuestResultPages.cpp.
    void endStampAnimation();
    void createPopupResult2();
    void createPopupReport();

    WeakRef<Node> panel_;
    WeakRef<PopupNode> quickConfirm_;
    WeakRef<PopupNode> retireConfirm_;
    int clearCost_ = 0;
};

}  // namespace Scenes
