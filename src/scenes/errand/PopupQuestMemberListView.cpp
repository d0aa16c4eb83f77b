/*
 * Builds a grid of cat cells and keeps it in step with the team being edited.
 * createPopupQuestMember makes the page once and sets what picking cannot change; updateMember
 * then refreshes numbers, pictures and buttons after each pick. Cells are found again by a name
 * made from their index in the area's character list, so both passes must go through that list in
 * the same order.
 */
#include "scenes/errand/PopupQuestMemberListView.h"

#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
#include "framework/widgets/ThumbManager.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using namespace DataBase;

constexpr std::size_t kColumns = 4;
constexpr float kRowHeight = 185;
constexpr float kCellWidth = 270;
constexpr float kCellGap = 10;
/// A cat that cannot join: one not met yet, or any other once the team is full.
constexpr Color kOutOfReach{123, 123, 123};

std::string cellName(std::size_t index) { return fmt::format("PopupQuestMemberCellNode{}", index); }

}  // namespace

void PopupQuestMemberListView::createPopupQuestMember() {
    // Editing starts again from the decided team, so picks left behind with the back button are
    // dropped.
    getModel()->editMembers();
    getModel()->setQuestViewType(PopupQuestListModel::QuestViewType::Member);
    memberPage_ = UtilScene::loadCSB("Scene/Quest/PopupQuestMemberNode.csb");
    TutorialManager::enterNode(memberPage_);
    auto* list = find<ListView>(memberPage_, "listViewMember");
    if (!list) return;

    const auto& cats = getModel()->getAreaInfo().characters;
    for (std::size_t i = 0; i < cats.size(); ++i) {
        // A new row starts at indexes 0, 4, 8 and so on, so nine cats take three rows and the last
        // row is the one to add to.
        if (i % kColumns == 0) list->pushBackCustomItem(create<Layout>(Size{list->getContentSize().width, kRowHeight}));
        Node* cell = createCell(cats[i].first.char_id);
        // The four columns start at 10, 290, 570 and 850.
        cell->setPosition({kCellGap + static_cast<float>(i % kColumns) * (kCellWidth + kCellGap), 0});
        list->getItems().back()->addChild(cell, 0, cellName(i));
    }
    bindButton(memberPage_, "btnBack", &backToListCallback);
    bindButton(memberPage_, "btnOk", &decideMemberCallback);
    UtilScene::setEnebleButton(memberPage_, "btnBack", !isTutorial(), true);
    showPage(memberPage_, "popupQuestMember", getModel()->getAreaInfo().area.name);
    // Comes last because it needs the finished cells: createCell leaves their names, numbers and
    // button states unset.
    updateMember();
}

Node* PopupQuestMemberListView::cellAt(std::size_t index) const { return find(memberPage_, cellName(index)); }

Node* PopupQuestMemberListView::createCell(Id catId) {
    Node* cell = UtilScene::loadCSB("Scene/Quest/PopupQuestMemberCellNode.csb");
    const Id questId = getModel()->getQuest().quest_id;
    UtilScene::setVisibleNode(cell, "imgTokui", MQuestDao::getInstance()->isGoodChar(questId, catId));
    UtilScene::setVisibleNode(cell, "imgQuest", getModel()->isInQuest(catId));
    bindButton(cell, "btnSelect", {&selectMemberCallback, catId}, {.releaseTagTest = false});
    if (isTutorial()) return cell;
    bindButton(cell, "btnCatSkill", [this, catId] { showSkillView(catId); }, {.releaseTagTest = false});
    return cell;
}

void PopupQuestMemberListView::updateMember() {
    UtilScene::setText(memberPage_, "txtNumMember", std::to_string(getModel()->getMemberListTemp().size()));
    const auto& cats = getModel()->getAreaInfo().characters;
    // One pick can change other cells too: putting back the first of three cats turns numbers 2
    // and 3 into 1 and 2, and filling the team closes the rest.
    for (std::size_t i = 0; i < cats.size(); ++i) updateCell(cellAt(i), cats[i].first);
    if (isTutorial()) leadTutorial();
}

void PopupQuestMemberListView::updateCell(Node* cell, const MCharacter& cat) const {
    const auto* cats = TCharacterDao::getInstance();
    const int pick = getModel()->isMember(cat.char_id);
    const bool isPicked = pick > 0;
    const bool isMet = cats->isOpenChar(cat.char_id);
    // A picked cat in a full team is not free by this test, which is why the buttons below ask
    // about isPicked first.
    const bool isFree = isMet && !getModel()->isTeamFull() && !getModel()->isInQuest(cat.char_id);

    for (const char* mark : {"imgCheck", "imgNum", "imgBgCat"}) UtilScene::setVisibleNode(cell, mark, isPicked);
    if (isPicked) UtilScene::setImg(cell, "imgNum", fmt::format("Img/Quest/Member/img_num{}.png", pick));
    UtilScene::setVisibleNode(cell, "imgLock", !isMet);
    UtilScene::setText(cell, "txtName", isMet ? cat.name : "???");
    UtilScene::setText(cell, "txtParam", isMet ? std::to_string(cats->getAtk(cat.char_id)) : "?????");
    if (auto* picture = find<Button>(cell, "btnCatSkill")) {
        const std::string plain = ThumbManager::getCatThumbPath(cat.char_id, ThumbnailCat::Plain);
        const std::string shown = isPicked ? ThumbManager::getCatThumbPath(cat.char_id, ThumbnailCat::Variant1) : plain;
        // The third picture is for the disabled button, and it stays plain even for a picked cat.
        picture->loadTextures(shown, shown, plain);
        // A cat away with another team is not darkened by this line while the team has room; its
        // imgQuest mark tells that instead.
        picture->setColor(!isPicked && (!isMet || getModel()->isTeamFull()) ? kOutOfReach : kWhite);
    }

    // A picked cat was free, and keeps its colours when the tutorial holds it in the team.
    UtilScene::setEnebleButton(cell, "btnCatSkill", isPicked ? !isTutorial() : isFree, !isPicked);
    UtilScene::setEnebleButton(cell, "btnSelect", isPicked ? !isTutorial() : isFree, !isPicked);
}

void PopupQuestMemberListView::leadTutorial() const {
    Node* firstButton = find(cellAt(0), "btnSelect");
    if (getModel()->getMemberListTemp().empty()) {
        pointAt(firstButton, kCursolName, CursolType::Top);
    } else {
        // A picked cat's button is disabled in the tutorial, so the team cannot become empty again
        // and the cursor has no need to return from the OK button.
        stopCursol(firstButton, kCursolName);
        pointAt(find(memberPage_, "btnOk"), kCursolName, CursolType::Down);
    }
}

}  // namespace Scenes
