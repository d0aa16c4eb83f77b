#pragma once

#include "data/master/MQuest.h"
#include "framework/popup/PopupNode.h"

namespace Scenes {

/// What the set-up popup and the status popup share: one frame whose pages take turns, the page that shows a team on
/// its errand, and the page of rewards.
class PopupQuestConfirmListView : public ViewBase {
protected:
    static constexpr const char* kConfirmPage = "popupQuestConfirm";

    /// The frame, which is made when it is first needed and has the owner's `popupName`.
    PopupNode* frame();
    /// Puts a page in the frame, in place of any earlier one of that name, and hides the others.
    void showPage(Node* page, const char* name, const std::string& title);
    void unvisibleAllContents();

    /// Shows the team's page, without its three groups of buttons, and returns it.
    Node* createContents(const DataBase::MQuest& quest, const std::vector<Id>& cats, int motivation);
    void showRewards(const DataBase::MQuest& quest, Callback<> back);

    static void setStars(Node* parent, std::int64_t rank);
    static std::string areaName(Id areaId);

private:
    static void setMember(Node* page, int slot, Id catId, Id questId);
    /// Answers by how many percent the skills shorten the errand.
    static int setSkills(Node* page, const std::vector<Id>& cats);

    WeakRef<PopupNode> frame_;
};

}  // namespace Scenes
