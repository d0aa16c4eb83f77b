#pragma once

#include "scenes/mission/MissionOrderListView.h"

namespace Scenes {

/// The garden's popup of missions and orders. It shows once the list has arrived.
class MissionOrderListNode : public NodeTriad<MissionOrderListNode, MissionOrderListModel, MissionOrderListView> {
public:
    void createModule();
    void reloadView();

private:
    void open();
    void showTab(DataBase::MissionType type);
    void showReceived();
    void commit(int row);
    void receiveAll();
};

}  // namespace Scenes
