/*
 * Builds the page of an errand's possible rewards out of three groups of numbered holders: common
 * rewards, equipment materials, and rewards tied to single cats. All three pass through
 * setRewardImage, which puts a thumbnail in each holder it needs. The cats' group also gets a text
 * card per reward. Thumbnails of items and clothes open a detail popup when tapped.
 */
#include "scenes/errand/PopupQuestDropNode.h"

#include "data/player/TCharacter.h"
#include "data/player/TStory.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {
namespace {

using namespace DataBase;

void showItemInfo(Id id) {
    auto* popup = PopupItemInfoNode::createNode();
    popup->loadUserItem("素材詳細", id);
    addToScene(popup);
}

void showEquipInfo(Id id) {
    auto* popup = PopupEquipInfoNode::createNode();
    popup->load("ノラフク詳細", id);
    addToScene(popup);
}

std::string knownName(Id catId) {
    const bool isMet = TStoryDao::getInstance()->isReadLimit1ByCharId(catId, StoryType::Main);
    return isMet ? MCharacterDao::getInstance()->selectById(catId).name : "???";
}

}  // namespace

Node* createQuestRewardThumb(ObjectType type, Id id) {
    auto* thumb = ThumbManager::getItemThumbNode(type, id, ThumbSize::Medium);
    // Other kinds of reward have no detail popup here, so their thumbnail is returned without a
    // tap action.
    if (type != ObjectType::Item && type != ObjectType::Equip) return thumb;
    thumb->setBtnEnable(true);
    thumb->setBtnVisible(true);
    // Only Item and Equip get past the check above, so the choice between two popups covers every
    // case.
    thumb->tapCallback = [type, id] { type == ObjectType::Item ? showItemInfo(id) : showEquipInfo(id); };
    return thumb;
}

void PopupQuestDropView::setView(const MQuest& quest) {
    const Node* page = loadIntoOwner("Scene/Quest/PopupQuestDropNode.csb");
    if (!page) return;
    // The owner takes over the page's size, so that whoever places this node can measure it.
    owner()->setContentSize(page->getContentSize());
    setText("txtQuestName", quest.title);

    const auto* rewards = MQuestRewardDao::getInstance();
    setRewardImage(rewards->getCommonRewardList(quest.quest_id), "nodeItem1_");
    setRewardImage(rewards->getEquipMaterialRewardList(quest.quest_id), "nodeItem2_");
    setCatRewards(quest.quest_id);
}

void PopupQuestDropView::setRewardImage(const std::vector<MQuestReward>& rewards, std::string_view prefix) {
    forEachNumbered(root(), prefix, [&](Node* holder, int number) {
        holder->setVisible(number <= std::ssize(rewards));
        // Stops before the lookup, as a holder without a reward would read past the end of the
        // list. With three rewards, holders 1 to 3 are filled.
        if (!holder->isVisible()) return;
        const MQuestReward& reward = rewards[number - 1];
        holder->addChild(createQuestRewardThumb(reward.object_type, reward.object_id));
    });
}

void PopupQuestDropView::setCatRewards(Id questId) {
    std::vector<MQuestReward> rewards;
    for (const CharData& cat : TCharacterDao::getInstance()->getQuestCharData()) {
        const MQuestReward reward = MQuestRewardDao::getInstance()->getRewardByCharId(questId, cat.first.char_id);
        // An object id of 0 marks a cat without a reward on this quest. Leaving it out closes the
        // gap: if only the second and third cats have one, they take holders 1 and 2.
        if (reward.object_id != 0) rewards.push_back(reward);
    }

    setRewardImage(rewards, "nodeItem3_");
    // Cards and holders are numbered over the same list, so card 2 describes the thumbnail in
    // holder 2.
    forEachNumbered(root(), "nodeTitle3_", [&](Node* card, int number) {
        card->setVisible(number <= std::ssize(rewards));
        if (!card->isVisible()) return;
        const MQuestReward& reward = rewards[number - 1];
        setText(fmt::format("txtTitle3_{}", number), knownName(reward.char_id) + "が入手可能なアイテム");
        setText(fmt::format("txtItem3_{}", number),
                UtilScene::getDispItemNameNum(reward.object_type, reward.object_id, 0, true, false));
    });
}

}  // namespace Scenes
