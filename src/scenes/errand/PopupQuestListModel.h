#pragma once

#include "data/master/MQuest.h"
#include "data/player/TCharacter.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// The errands of one area, and the team that the player is putting together for one of them.
class PopupQuestListModel : public Model {
public:
    enum class QuestViewType { List = 0, Member = 1, Confirm = 2, None = 4 };

    /// What there is to choose from.
    struct AreaInfo {
        std::vector<DataBase::CharData> characters;
        DataBase::MQuestArea area;
        std::vector<Id> openQuests;
    };

    void getData(Id areaId);
    const AreaInfo& getAreaInfo() const { return areaInfo_; }
    /// Whether the errand is open.
    bool isMQuestData(Id questId) const;
    bool isInQuest(Id catId) const;

    const DataBase::MQuest& getQuest() const { return quest_; }
    void setQuest(Id questId) { quest_ = DataBase::MQuestDao::getInstance()->selectById(questId); }

    /// The page that is shown, and the one before it.
    QuestViewType getQuestViewType() const { return questViewType_; }
    QuestViewType getQuestViewTypePre() const { return questViewTypePre_; }
    void setQuestViewType(QuestViewType type);

    /// The decided team, and the one being edited, in the order of picking.
    const std::vector<Id>& getMemberList() const { return memberList_; }
    const std::vector<Id>& getMemberListTemp() const { return memberListTemp_; }
    void editMembers() { memberListTemp_ = memberList_; }
    void decideMembers() { memberList_ = memberListTemp_; }
    /// The cat's place in the edited team, from 1; 0 when it has none.
    int isMember(Id catId) const;
    bool isTeamFull() const;
    /// Picks the cat or puts it back, and answers whether that changed the team.
    bool addMember(Id catId);

    int getMotivation() const;
    void sendQuestStart();

    Callback<> startAnswerCallback;

private:
    AreaInfo areaInfo_;
    DataBase::MQuest quest_;
    std::vector<Id> inQuestMember_;
    std::vector<Id> memberList_;
    std::vector<Id> memberListTemp_;
    QuestViewType questViewType_ = QuestViewType::None;
    QuestViewType questViewTypePre_ = QuestViewType::None;
};

}  // namespace Scenes
