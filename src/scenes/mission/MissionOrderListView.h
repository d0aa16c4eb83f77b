#pragma once

#include "scenes/mission/MissionOrderDetailView.h"

namespace Scenes {

/// The missions popup: three tabs of open missions, one of received ones, and their rows.
class MissionOrderListView : public MissionOrderDetailView {
public:
    static constexpr const char* kPopupName = "PopupMissionOrderListNode";

    void initView() override;
    void updateView();
    /// Asks whether to hand over the order of the model's row.
    void showOrderConfirmPopup();

    static Define::ObjectType getObjectTypeFromConditionType(DataBase::ConditionType type);

    Callback<> closeCallback;
    Callback<void(DataBase::MissionType)> tabCallback;
    Callback<void(int row)> commitCallback;
    Callback<> receivedTabCallback;
    Callback<> receiveCallback;

private:
    bool showsOrders() const { return getModel()->getMissionType() == DataBase::MissionType::Order; }
    void setTab();
    void setReceiveButton();
    void createListView();
    const char* emptyText() const;

    Node* createRow(const MissionRecord& record, int index);
    void setCondition(Node* row, const MissionRecord& record) const;
    void setCommitButton(Node* row, const MissionRecord& record) const;
};

}  // namespace Scenes
