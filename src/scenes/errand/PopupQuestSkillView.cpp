/*
 * Opens a cat's skill popup with the cat's name in the title and a clothes button that passes the
 * cat's id to clothCallback; it joins the owner after it is filled in.
 */
#include "scenes/errand/PopupQuestSkillView.h"

#include <fmt/printf.h>

#include "framework/Prelude.h"
#include "framework/widgets/EquipCellNode.h"

namespace Scenes {

void PopupQuestSkillView::showSkillView(Id catId) {
    PopupNode* popup = createSkillPopup(catId);
    const std::string name = DataBase::MCharacterDao::getInstance()->selectById(catId).name;
    UtilScene::setText(popup, "txtSkillTitle", fmt::sprintf(Define::Quest::QUEST_SKILL_TITLE, name));
    UtilScene::setVisibleNode(popup, "btnCloth", true);
    bindButton(popup, "btnCloth", {&clothCallback, catId});
    owner()->addChild(popup);
}

}  // namespace Scenes
