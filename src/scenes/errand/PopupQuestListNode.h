#pragma once

#include "scenes/errand/PopupQuestListView.h"

namespace Scenes {

/// The popup in which the player chooses an errand of an area and its team, and sends them off.
class PopupQuestListNode : public NodeTriad<PopupQuestListNode, PopupQuestListModel, PopupQuestListView> {
public:
    void createModule();
    void showQuestList(Id areaId);

    /// The server has taken the team.
    Callback<> questStartCallback;

private:
    void showPage(PopupQuestListModel::QuestViewType page);
};

}  // namespace Scenes
