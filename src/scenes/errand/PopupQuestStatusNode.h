#pragma once

#include "scenes/errand/PopupQuestStatusView.h"

namespace Scenes {

/// The popup about a team of the map's list, while it is out and when it has come back.
class PopupQuestStatusNode : public NodeTriad<PopupQuestStatusNode, PopupQuestStatusModel, PopupQuestStatusView> {
public:
    void createModule();
    void showQuestStatus(int teamId);
    /// For a team whose completion the server has just answered.
    void showQuestFinish(int teamId);

    /// Runs as the popup starts to close: the team may no longer be as it was listed.
    Callback<> finishCallback;

private:
    void finish();
};

}  // namespace Scenes
