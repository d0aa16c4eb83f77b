/*
 * Builds the pages of an errand popup and shows them in one shared frame. createContents fills a
 * page with the quest, the team, its sense value, motivation, skills and shortened time, and
 * showRewards fills one with the possible rewards. Both hand the finished page to showPage, which
 * hides the other pages and replaces an older one of the same name. During the tutorial the
 * controls that would lead away from the set path are disabled or left unbound.
 */
#include "scenes/errand/PopupQuestConfirmListView.h"

#include "data/player/TCharacter.h"
#include "framework/Prelude.h"
#include "framework/widgets/EquipCellNode.h"
#include "framework/widgets/ThumbManager.h"
#include "scenes/errand/PopupQuestDropNode.h"
#include "scenes/errand/QuestList.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {
namespace {

using namespace DataBase;

constexpr int kBestMotivation = 3;
constexpr float kCatRewardScale = 0.8f;
constexpr float kSkillFontSize = 30;
constexpr float kSkillLineHeight = 34;

void setMotivation(Node* page, int motivation) {
    // Paws 1 to `motivation` all get the image numbered after the motivation: at 2, the first two
    // both show on2. At 0, or above 3, the page keeps the images of its layout.
    if (motivation > kBestMotivation) return;
    for (int paw = 1; paw <= motivation; ++paw) {
        UtilScene::setImg(page, fmt::format("imgNikukyu{}", paw),
                          fmt::format("Img/Quest/Status/img_nikukyu_on{}.png", motivation));
    }
}

/// The page does not hold being alone against a cat, though its motivation does.
std::int64_t senseOf(const std::vector<Id>& cats) {
    // A team of one counts with a factor of 1. The product is cut and not rounded: a power of 150
    // with a chemistry of 1.25 gives 187.5, shown as 187.
    const double chemistry = cats.size() > 1 ? teamChemistry(cats) : 1;
    return static_cast<std::int64_t>(static_cast<double>(teamPower(cats)) * chemistry);
}

}  // namespace

PopupNode* PopupQuestConfirmListView::frame() {
    if (!frame_) {
        frame_ = PopupNode::createNode();
        // The node tree owns the frame and frame_ only refers to it, so a frame that has gone is
        // made anew on the next call.
        owner()->addChild(frame_, 0, static_cast<BaseNode*>(owner())->popupName);
    }
    return frame_;
}

void PopupQuestConfirmListView::unvisibleAllContents() {
    // A frame may have no contents yet, and then there is nothing to hide.
    if (const Node* contents = frame()->getContents()) {
        for (Node* page : contents->getChildren()) page->setVisible(false);
    }
}

void PopupQuestConfirmListView::showPage(Node* page, const char* name, const std::string& title) {
    if (!page) return;
    unvisibleAllContents();
    // The earlier page goes before the new one is added, so that a search by name finds just one.
    if (Node* earlier = probe(frame(), name)) earlier->removeFromParent();
    page->setName(name);
    frame()->addContent(page, PopupType::Large, true, title);
    // Set again for each page, since all of them share this frame and its close button.
    frame()->setCloseButtonEnable(!UserData::getInstance()->isTutorial());
}

Node* PopupQuestConfirmListView::createContents(const MQuest& quest, const std::vector<Id>& cats, int motivation) {
    Node* page = UtilScene::loadCSB("Scene/Quest/PopupQuestConfirmNode.csb");
    UtilScene::setText(page, "txtQuestName", quest.title);
    setStars(page, quest.rank);
    forEachNumbered(page, "nodeMem", [&](Node* member, int slot) {
        // Slots count from 1 and the team from 0. With two cats, slots 1 and 2 are shown and the
        // rest hidden; the check on the next line also keeps `slot - 1` inside the team.
        member->setVisible(slot <= std::ssize(cats));
        if (member->isVisible()) setMember(page, slot, cats[slot - 1], quest.quest_id);
    });
    UtilScene::setText(page, "txtTitleSenseValue", std::to_string(senseOf(cats)));
    setMotivation(page, motivation);

    // setSkills does two jobs: it lists the skills on the page and returns the percentage that the
    // time needs.
    const int duration = QuestRules::shortenedDuration(quest.duration, setSkills(page, cats));
    UtilScene::setText(page, "txtQuestTime", QuestRules::clockText(duration));
    UtilScene::setEnebleButton(page, "btnItem", !UserData::getInstance()->isTutorial(), true);
    showPage(page, kConfirmPage, areaName(quest.area_id));
    return page;
}

void PopupQuestConfirmListView::setMember(Node* page, int slot, Id catId, Id questId) {
    const std::string number = std::to_string(slot);
    UtilScene::setImg(page, "imgCat" + number, ThumbManager::getCatThumbPath(catId, ThumbnailCat::Plain));
    UtilScene::setText(page, "txtName" + number, MCharacterDao::getInstance()->selectById(catId).name);

    const MQuestReward reward = MQuestRewardDao::getInstance()->getRewardByCharId(questId, catId);
    // An answer with another cat's id means that this quest has no reward for the cat, and the
    // holder then stays empty.
    if (reward.char_id == catId) {
        Node* thumb = ThumbManager::getItemThumbNode(reward.object_type, reward.object_id, ThumbSize::Medium);
        thumb->setScale(kCatRewardScale);
        UtilScene::addChildNode(page, "nodeCatItem" + number, thumb);
    }
    if (UserData::getInstance()->isTutorial()) return;
    bindButton(page, "btnSkill" + number, [catId] { addToScene(createSkillPopup(catId)); }, {.releaseTagTest = false});
}

int PopupQuestConfirmListView::setSkills(Node* page, const std::vector<Id>& cats) {
    const std::vector<MSkill> skills = teamSkills(cats);
    UtilScene::setVisibleNode(page, "txtNoSkill", skills.empty());
    auto* list = find<ListView>(page, "listViewSkill");
    // Without the list the method answers 0 percent.
    if (!list) return 0;
    // The line that serves as the model sits inside the list itself, so it must be taken before
    // removeAllItems clears the list.
    if (auto* model = find<Text>(list, "txtSkill")) {
        model->setFontSize(kSkillFontSize);
        model->setTextAreaSize({list->getContentSize().width, kSkillLineHeight});
        list->setItemModel(model);
    }
    list->removeAllItems();

    int percentOff = 0;
    for (const MSkill& skill : skills) {
        if (Text* line = list->pushBackDefaultItem()) line->setString(skill.name);
        if (QuestRules::Effect{skill.effect_type} == QuestRules::Effect::ShorterTime) {
            // The percentages of all such skills add up: 10 and 5 give 15. Other effects are
            // listed by name but do not count here.
            percentOff += static_cast<int>(skill.effect_value1);
        }
    }
    return percentOff;
}

void PopupQuestConfirmListView::showRewards(const MQuest& quest, Callback<> back) {
    auto* page = PopupQuestDropNode::createNode();
    page->setView(quest);
    showPage(page, "PopupQuestDropNode", areaName(quest.area_id));
    // The cat belongs to the shared frame and not to this page. It is hidden here and must be
    // shown again on the way back, before `back` brings up the next page.
    frame()->setCatVisible(false);
    bindButton(page, "btnBack", [this, back = std::move(back)] {
        frame()->setCatVisible(true);
        back();
    });
    UtilScene::setEnebleButton(page, "btnBack", !UserData::getInstance()->isTutorial(), true);
}

void PopupQuestConfirmListView::setStars(Node* parent, std::int64_t rank) {
    forEachNumbered(parent, "imgStar", [rank](Node* star, int number) {
        // With a rank of 3, stars 1 to 3 are lit and those from 4 on are dark.
        UtilScene::setImg(star, fmt::format("Img/Quest/Status/img_star_{}.png", number <= rank ? "on" : "off"));
    });
}

std::string PopupQuestConfirmListView::areaName(Id areaId) {
    return MQuestAreaDao::getInstance()->selectById(areaId).name;
}

}  // namespace Scenes
