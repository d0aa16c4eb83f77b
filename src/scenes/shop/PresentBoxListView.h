#pragma once

#include "scenes/shop/PresentBoxListModel.h"

namespace Scenes {

/// The tabs, rows and page marks of the present box, and the popup of what was received.
class PresentBoxListView : public View<PresentBoxListModel> {
public:
    static constexpr const char* kPopupName = "nodeList";

    void initView() override;
    void updateView();
    void showRewardPopup();

    Callback<> closeCallback;
    Callback<> tabUnreceivedCallback, tabHistoryCallback;
    Callback<> prevPageCallback, nextPageCallback;
    Callback<void(int row)> receiveCallback;
    Callback<> receiveAllCallback;

private:
    bool isHistory() const { return getModel()->getDisplayType() == PresentBoxListModel::DisplayType::History; }
    void setTab();
    void createListView();
    void describe(Node* row, const BoxedPresent& present) const;
    void bindReceive(Node* row, int index);
    void setupCaroucel();
};

}  // namespace Scenes
