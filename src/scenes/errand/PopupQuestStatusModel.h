#pragma once

#include "data/master/MQuest.h"
#include "framework/base/Triad.h"
#include "scenes/errand/QuestList.h"

namespace Scenes {

/// One team on its errand, the two ways to end that early, and what the team has brought home.
class PopupQuestStatusModel : public Model {
public:
    struct ReportLine {
        Id speaker;
        std::string text;
    };

    void getData(int teamId);
    const QuestTeam& getTeam() const { return team_; }
    const DataBase::MQuest& getQuest() const { return quest_; }

    /// Calls the team back for paid coins.
    void sendQuestComplete();
    void sendQuestRetire();

    /// How many pieces the team's skills have added.
    static int getPlus();
    /// "(10%UP)" for a reward that they have raised, or else nothing.
    static std::string getUpString(Id objectId);
    /// A line from each cat or, by the toss of a coin, a talk between them.
    std::vector<ReportLine> getReportData() const;

    Callback<> quickCompleteAnswerCallback;
    Callback<> retireAnswerCallback;

private:
    void prepareRequest(const Callback<>& answered) const;

    QuestTeam team_;
    DataBase::MQuest quest_;
};

}  // namespace Scenes
