#pragma once

#include "data/master/MQuest.h"
#include "data/master/MQuestReward.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// A reward's thumbnail. That of an item or of clothes opens its details.
Node* createQuestRewardThumb(Define::ObjectType type, Id id);

struct PopupQuestDropModel : Model {};

class PopupQuestDropView : public View<PopupQuestDropModel> {
public:
    void setView(const DataBase::MQuest& quest);

private:
    /// Fills the holders numbered after `prefix`, and hides those left over.
    void setRewardImage(const std::vector<DataBase::MQuestReward>& rewards, std::string_view prefix);
    void setCatRewards(Id questId);
};

/// The page that shows what an errand can bring home. Its opener binds "btnBack".
class PopupQuestDropNode : public NodeTriad<PopupQuestDropNode, PopupQuestDropModel, PopupQuestDropView> {
public:
    void setView(const DataBase::MQuest& quest) { getView()->setView(quest); }
};

}  // namespace Scenes
