#pragma once

#include "scenes/errand/QuestList.h"
#include "scenes/errand/QuestModel.h"

namespace Scenes {

/// Draws the areas and the teams on the errand map, and opens its popups.
class QuestView : public SceneView<QuestModel> {
public:
    /// Builds the map the first time, and then draws the latest list on it.
    void initView() override;

    void showPopupQuestList(Id areaId);
    void showPopupQuestStatus(int teamId);
    void showPopupQuestResult(int teamId);

    Callback<> homeCallback;
    Callback<> eventCallback;
    Callback<> reloadCallback;
    Callback<void(Id areaId)> areaCallback;
    Callback<void(int teamId)> teamCallback;

private:
    void setupViewInfo() override;
    void initBtn() override;

    Node* placeOf(Id areaId) const;
    void showArea(const QuestArea& area);
    void showTeam(const QuestTeam& team);
    void watchTeam(const QuestTeam& team);
    void showBanner();
    void touchArea(Id areaId);

    /// While the shield is up, one of the map's popups is open.
    bool isShielded() const;
    void openPopup(BaseNode* popup, const char* name);
    static void showOverTeamPopup();
    void questStartAnim();
    /// Asks for a new list in a moment.
    void updateView();
};

}  // namespace Scenes
