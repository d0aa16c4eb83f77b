#pragma once

#include "scenes/errand/QuestView.h"

namespace Scenes {

/// The errand map, from which teams are sent out and collected. It shows once its list has arrived.
class QuestScene : public SceneTriad<QuestScene, QuestModel, QuestView> {
public:
    void createModule();
    void sendApi() override { getModel()->initModel(); }

    /// Opens the area's errands as soon as the map is there, unless it is locked.
    void setInitArea(Id areaId);

private:
    void showList();
    void showAreaPopup(Id areaId);
    void touchTeam(int teamId);

    Id initAreaId_ = 0;
};

}  // namespace Scenes
