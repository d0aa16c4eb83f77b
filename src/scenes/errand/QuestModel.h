#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

/// Fetches the teams and areas for the errand map, and collects a team that is back.
class QuestModel : public Model {
public:
    enum class StatusType { Running, Finished, NoTeam };

    /// Asks for the list, unless it has been asked for already.
    void initModel();
    /// Whether a list has arrived.
    bool getIsInitApiFlg() const { return isInitApiFlg_; }

    static bool isOverTeam();
    static bool isOpenArea(Id areaId);
    static StatusType getStatusType(int teamId);
    /// Empty unless the running banner leads to errands.
    static std::string getBannerPath();

    void sendQuestComplete(int teamId, Callback<> completed);

    Callback<> questListCallback;

private:
    bool isInitApiFlg_ = false;
    bool isRequesting_ = false;
};

}  // namespace Scenes
