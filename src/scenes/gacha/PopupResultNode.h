#pragma once

#include "framework/popup/PopupNode.h"
#include "scenes/gacha/GachaOffer.h"

namespace Scenes {

struct PopupResultModel : Model {
    void initModel();

    /// The best comes first.
    ValueVector gachaRewardList;
    /// What the same draw would cost again.
    GachaOffer retryOffer;
};

class PopupResultView : public View<PopupResultModel> {
public:
    void initView() override;
    void closePopup() { popup_->closePopup(); }

    Callback<> okCallback, retryCallback, equipCallback, closedCallback;

private:
    void initBtn();
    void dispItemCount1(const ValueMap& reward);
    void dispItemCount(const ValueVector& rewards);

    WeakRef<PopupNode> popup_;
};

/// The clothes of the last draw. Closing it runs `closeCallback` or `retryCallback`, and then it leaves the scene.
class PopupResultNode : public NodeTriad<PopupResultNode, PopupResultModel, PopupResultView> {
public:
    void createModule();

    Callback<> retryCallback;
    /// The popup stays open.
    Callback<> equipCallback;

private:
    bool isRetry_ = false;
};

/// A large thumbnail of clothes, which opens their details under that title.
Node* createPrizeThumb(Id equipId, const std::string& detailsTitle);

}  // namespace Scenes
