#pragma once

#include "scenes/errand/PopupQuestSkillView.h"

namespace Scenes {

/// The page of the set-up popup on which the team is picked from a grid of all the cats.
class PopupQuestMemberListView : public PopupQuestSkillView {
public:
    void createPopupQuestMember();
    /// Shows who is picked, and who still can be.
    void updateMember();

    Callback<> backToListCallback;
    Callback<void(Id catId)> selectMemberCallback;
    Callback<> decideMemberCallback;

private:
    Node* createCell(Id catId);
    void updateCell(Node* cell, const DataBase::MCharacter& cat) const;
    void leadTutorial() const;
    Node* cellAt(std::size_t index) const;

    WeakRef<Node> memberPage_;
};

}  // namespace Scenes
