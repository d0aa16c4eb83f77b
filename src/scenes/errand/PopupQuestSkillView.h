#pragma once

#include "scenes/errand/PopupQuestConfirmListView.h"
#include "scenes/errand/PopupQuestListModel.h"

namespace Scenes {

/// Shows what a cat of the set-up popup wears, with a way to change it.
class PopupQuestSkillView : public View<PopupQuestListModel, PopupQuestConfirmListView> {
public:
    void showSkillView(Id catId);

    Callback<void(Id catId)> clothCallback;
};

}  // namespace Scenes
