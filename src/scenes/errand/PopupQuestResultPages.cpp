// The pages of PopupQuestStatusView that follow a team's return.

#include <algorithm>

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/widgets/ThumbManager.h"
#include "net/QuestApi.h"
#include "platform/NoahInterface.h"
#include "scenes/errand/PopupQuestDropNode.h"
#include "scenes/errand/PopupQuestStatusView.h"
#include "scenes/errand/QuestRules.h"
#include "scenes/home/PopupCatMsgNode.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using Network::QuestApi;
using Sound::SoundManager;

constexpr const char* kCellFile = "Scene/Quest/PopupQuestResultCellNode.csb";
// The fraction leaves the eighth cell cut off at the edge, a hint that the list scrolls: a view
// 780 wide gets cells of 100.
constexpr float kCellsInView = 7.8f;
constexpr float kCellIndent = 20;
// Seconds between one reward appearing and the next.
constexpr float kCellInterval = 0.1f;
constexpr float kReportLineHeight = 200;

/// How a result looks and sounds.
struct Outcome {
    // Used twice: to load the stamp, and to name the file whose animations it plays.
    const char* stampFile;
    // The still picture for the result page, where the stamp is not animated.
    const char* stampImage;
    const char* jingle;
    const char* music;
    // May be null, and then no voice is played.
    const char* voice;
    ThumbnailCat face;
    // A great result asks for a review outside the tutorial and hides the gacha link on the result
    // page.
    bool isGreat = false;
};

// In the order of the server's results, from 1.
constexpr std::array<Outcome, 3> kOutcomes{{
    {"Scene/Quest/Stamp/SuccessNode.csb", "Img/Quest/Status/img_stamp_success.png", Sound::JINGLE_QUEST_GREAT,
     Sound::BGM_QUEST_SUCCESS, "/990080", ThumbnailCat::Variant1, true},
    {"Scene/Quest/Stamp/NormalNode.csb", "Img/Quest/Status/img_stamp_normal.png", Sound::JINGLE_QUEST_SUCCESS,
     Sound::BGM_QUEST_SUCCESS, "/990090", ThumbnailCat::Plain},
    {"Scene/Quest/Stamp/FailedNode.csb", "Img/Quest/Status/img_stamp_failed.png", Sound::JINGLE_QUEST_FAILD,
     Sound::BGM_QUEST_FAILD, nullptr, ThumbnailCat::Variant2},
}};

/// A result that the game does not know passes for a plain success, so that its pages can still be left.
const Outcome& outcome() {
    const std::int64_t result = QuestApi::getInstance()->getResult();
    // Results count from 1 and the array from 0: 1 gives the first entry and 3 the last, while 0,
    // 4 or a negative number gives index 1. std::ssize keeps the comparison signed.
    return kOutcomes[result >= 1 && result <= std::ssize(kOutcomes) ? result - 1 : 1];
}

using QuestRules::Reward;

std::string countText(const Reward& reward) {
    return UtilScene::getDispItemNameNum(reward.type, reward.id, reward.count, false, true);
}

// Turns the server's loose maps into typed rewards and lets sortBrought take the free coins out,
// because they are shown apart from the list.
QuestRules::BroughtRewards rewardsBrought() {
    std::vector<Reward> rewards;
    for (const Value& entry : QuestApi::getInstance()->getRewards()) {
        const ValueMap& reward = entry.asValueMap();
        rewards.push_back({static_cast<Define::ObjectType>(UtilTool::getInt(reward, "object_type")),
                           UtilTool::getInt64(reward, "object_id"), UtilTool::getInt64(reward, "object_num")});
    }
    return QuestRules::sortBrought(std::move(rewards), DataBase::MConstantDao::getInstance()->getFreeCoinId());
}

void addGlitter(Node* place, float scale) {
    // Callers pass the result of find directly, so a layout without the place just goes without
    // glitter.
    if (!place) return;
    Node* glitter = SSEffectNode::createGlitter(2);
    glitter->setScale(scale);
    place->addChild(glitter);
}

/// The free coins have a line of their own.
void showFreeCoin(Node* page, const std::optional<Reward>& coins) {
    UtilScene::setVisibleNode(page, "nodeFreeCoin", coins.has_value());
    if (!coins) return;
    UtilScene::setText(page, "txtFeeCoin", countText(*coins));
    UtilScene::setText(page, "txtFeeCoinUp", PopupQuestStatusModel::getUpString(coins->id));
    addGlitter(find(page, "JarashiNode"), 0.4f);
}

Node* createRewardNode(const Reward& reward, int bonus, float delay) {
    Node* cell = UtilScene::loadCSB(kCellFile);
    UtilScene::addChildNode(cell, "nodeItem", createQuestRewardThumb(reward.type, reward.id));
    UtilScene::setText(cell, "txtNum", countText(reward));
    UtilScene::setText(cell, "txtAdd", bonus > 0 ? fmt::format("(+{})", bonus) : "");

    cell->setPositionX(kCellIndent);
    // Hidden until its turn, so that the rewards appear one after another rather than all at once.
    cell->setVisible(false);
    // The timer belongs to the cell and goes with it, so leaving the page early does not run this
    // on a removed cell. The glitter waits for the "in" animation to end.
    cell->scheduleOnce("animTimer", delay, [cell] {
        cell->setVisible(true);
        playThen(cell, kCellFile, "in", [cell] { addGlitter(find(cell, "nodeItem"), 0.5f); });
    });
    return cell;
}

void fillRewardList(ListView* list, const QuestRules::BroughtRewards& brought) {
    std::vector<std::int64_t> counts;
    for (const Reward& reward : brought.others) counts.push_back(reward.count);
    // The shares are read by the same index as the rewards, so counts must keep the order of
    // brought.others and bonusShares must answer with one share per count.
    const std::vector<int> bonuses = QuestRules::bonusShares(PopupQuestStatusModel::getPlus(), counts, brought.total);

    const Size view = list->getContentSize();
    for (std::size_t i = 0; i < brought.others.size(); ++i) {
        auto* cell = create<Layout>(Size{view.width / kCellsInView, view.height});
        // The delay grows with the index: the first reward comes at 0 seconds, the third at 0.2.
        cell->addChild(createRewardNode(brought.others[i], bonuses[i], static_cast<float>(i) * kCellInterval));
        list->pushBackCustomItem(cell);
    }
}

void addReportCell(ListView* list, const PopupQuestStatusModel::ReportLine& line) {
    auto* cell = create<Layout>(Size{list->getContentSize().width, kReportLineHeight});
    // The list's size before the push is this line's own index, starting at 0, so the row has to
    // be made before the cell is added.
    Node* row = createCatMsgRow(list->getItems().size(), line.speaker, outcome().face, line.text);
    // A report line tells no time.
    UtilScene::setVisibleNode(row, "txtTime", false);
    cell->addChild(row);
    list->pushBackCustomItem(cell);
}

}  // namespace

// Turns the open status page into the finished one and starts the stamp. The rest happens in
// endStampAnimation, which brings the OK button once the stamp has landed.
void PopupQuestStatusView::showQuestFinish() {
    HeaderManager::updateHeader(nullptr);
    // Closing stays off through the stamp and the result page, until createPopupReport allows it
    // again.
    frame()->setIsEnableClose(false);
    frame()->setCloseButtonVisible(false);
    // Only the back key, on the report, closes the frame without the owner.
    frame()->closedCallback = [this] {
        closeCallback();
        owner()->removeFromParent();
    };

    UtilScene::setText(panel_, "txtStatusTitle", Define::Quest::QUEST_END);
    UtilScene::setText(panel_, "txtQuestTime", QuestRules::clockText(0));
    for (const char* name : {"nodeBtnStatus", "btnItem"}) UtilScene::setVisibleNode(panel_, name, false);
    int slot = 0;
    for (const Id cat : getModel()->getTeam().cats) {
        // Slots in the layout count from 1, so the first cat goes to imgCat1 and btnSkill1.
        const std::string number = std::to_string(++slot);
        UtilScene::setImg(panel_, "imgCat" + number, ThumbManager::getCatThumbPath(cat, outcome().face));
        UtilScene::setEnebleButton(panel_, "btnSkill" + number, false, false);
    }

    SoundManager::getInstance()->stopBGM();
    SoundManager::getInstance()->playSE(outcome().jingle);
    Node* stamp = UtilScene::loadCSB(outcome().stampFile);
    // With no stamp there is no animation to wait for; without this direct call the OK button
    // would not appear and the player would be stuck.
    if (!stamp) return endStampAnimation();
    // endStampAnimation finds the stamp again by this name.
    stamp->setName("stampAnimNode");
    UtilScene::addChildNode(panel_, "stampNode", stamp);
    playThen(stamp, outcome().stampFile, "stamp", [this] { endStampAnimation(); });
}

void PopupQuestStatusView::endStampAnimation() {
    if (outcome().voice) SoundManager::getInstance()->playRandomSEVoice({outcome().voice});
    // Started here rather than in showQuestFinish, so that the music does not cover the jingle
    // played with the stamp.
    SoundManager::getInstance()->playBGMFade(outcome().music);
    if (outcome().isGreat && !UserData::getInstance()->isTutorial()) NoahInterface::showReview();

    UtilScene::playAnimationName(find(panel_, "stampAnimNode"), outcome().stampFile, "stay", true);
    UtilScene::setVisibleNode(panel_, "btnOk", true);
    TutorialManager::advance();
}

void PopupQuestStatusView::createPopupResult2() {
    Node* page = UtilScene::loadCSB("Scene/Quest/PopupQuestResultNode.csb");
    UtilScene::setText(page, "txtQuestName", getModel()->getQuest().title);
    UtilScene::setImg(page, "imgStamp", outcome().stampImage);
    UtilScene::setVisibleNode(page, "nodeGacha", !outcome().isGreat);
    bindButton(page, "btnGacha", &gachaCallback);
    bindButton(page, "btnReport", [this] { createPopupReport(); });

    const QuestRules::BroughtRewards brought = rewardsBrought();
    showFreeCoin(page, brought.freeCoin);
    // Free coins do not count here: a team that brought nothing but coins shows both the coin line
    // and the text for no items.
    UtilScene::setVisibleNode(page, "txtNoItem", brought.others.empty());
    if (auto* list = find<ListView>(page, "listView")) fillRewardList(list, brought);
    showPage(page, "popupQuestResult", areaName(getModel()->getQuest().area_id));
}

void PopupQuestStatusView::createPopupReport() {
    Node* page = UtilScene::loadCSB("Scene/Quest/PopupQuestReportNode.csb");
    if (auto* list = find<ListView>(page, "listViewMsg")) {
        // getReportData may draw at random who talks, so it is called once per page; opening the
        // report again can give other lines.
        for (const auto& line : getModel()->getReportData()) addReportCell(list, line);
    }
    bindButton(page, "btnEnd", &closeCallback);
    showPage(page, "PopupCatMsgNode", Define::Quest::REPORT);
    // The close button stays hidden, so this opens the way for the back key alone, through the
    // closedCallback set in showQuestFinish.
    frame()->setIsEnableClose(true);
}

}  // namespace Scenes
