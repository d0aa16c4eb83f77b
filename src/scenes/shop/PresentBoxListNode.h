#pragma once

#include "scenes/shop/PresentBoxListView.h"

namespace Scenes {

/// The present box. It asks for its lists when it is made, and opens once they have come.
/// `closeCallback` runs once the player has closed it.
class PresentBoxListNode : public NodeTriad<PresentBoxListNode, PresentBoxListModel, PresentBoxListView> {
public:
    void createModule();

private:
    void sendListApi();
    void sendRewardApi(bool wholePage);
    void pressedCommit(int row);
    void showList(PresentBoxListModel::DisplayType type);
    void turnPage(int step);
    void reloadView() { getView()->updateView(); }
};

}  // namespace Scenes
