/*
 * Shows the login bonus as a card of rewards and stamps today's cell. The model takes the day and
 * the rewards from the answer; showCard then builds the card, the cat's speech and tomorrow's
 * reward, and the stamp falls once the popup has opened. The model has to be loaded before
 * showCard. The event bonus reads another map and has its own loadCard, which sets the cells in a
 * single line.
 */
#include "scenes/home/PopupLoginBonusNode.h"

#include <fmt/printf.h>

#include <algorithm>

#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/widgets/ThumbManager.h"
#include "net/AnswerFields.h"
#include "net/HomeApi.h"

namespace Scenes {

using namespace Network;

namespace {

constexpr const char* kCellFile = "Scene/Home/LoginBonus/LoginBonusNode.csb";
constexpr const char* kGlowFile = "Scene/Common/Effect/Shine1Node.csb";
constexpr float kCatScale = 1.5f;

constexpr int kCellsInRow = 7;
constexpr float kRowHeight = 82;
// The cells of a row stand at x = 48, 132 and so on, up to 48 + 6 * 84 = 552 for the seventh.
constexpr float kFirstCellX = 48;
constexpr float kCellPitch = 84;

constexpr int kEventCellsInView = 5;
constexpr float kEventCellWidth = 112;

std::string cellName(int index) { return fmt::format("loginBonusNode{}", index); }

Layout* appendItem(ListView& list, Size size) {
    auto* item = create<Layout>();
    item->setContentSize(size);
    list.pushBackCustomItem(item);
    return item;
}

}  // namespace

void PopupLoginBonusModel::load(const ValueMap& loginBonus) {
    bonus = loginBonus;
    day = getDataInt(bonus, "day");
    ValueVector entries = getDataVec(bonus, "rewards");
    // From here on the place in the list stands for the day, so day 1 has to come to index 0. This
    // counts on one entry for each day, starting with 1.
    std::ranges::stable_sort(entries, {}, [](const Value& entry) { return getDataInt(entry.asValueMap(), "day"); });
    for (const Value& entry : entries) {
        const ValueMap& fields = entry.asValueMap();
        // Entries are appended, so load expects a model whose rewards are still empty.
        rewards.push_back({static_cast<Define::ObjectType>(getDataInt(fields, "object_type")),
                           getDataLL(fields, "object_id"), getDataInt(fields, "object_num")});
    }
}

// Gives today's reward for 0 and tomorrow's for 1, or null outside the list. On day 7 of 7,
// rewardIn(0) is index 6 and rewardIn(1) is null.
const PopupLoginBonusModel::Reward* PopupLoginBonusModel::rewardIn(int days) const {
    // Widened to 64 bits before the arithmetic, so an extreme day cannot overflow an int.
    const std::int64_t index = std::int64_t{day} - 1 + days;
    return index >= 0 && index < std::ssize(rewards) ? &rewards[static_cast<std::size_t>(index)] : nullptr;
}

const ValueMap& PopupLoginBonusView::getBonus() const { return HomeApi::getInstance()->getLoginBonus(); }

void PopupLoginBonusView::showCard(const std::string& popupName) {
    loadCard();
    showCatAndSpeech();
    setTomorrowReward();
    // Bound by address, so the function assigned to okCallback further down is the one that runs.
    bind("btnOk", &okCallback);

    auto* popup = PopupNode::createNode();
    popup->setName(popupName);
    popup->addContent(root(), PopupType::Large, false, "");
    popup->setBKVisible(false);
    // Waits until the popup is open, so the stamp can be seen falling. Day 3 stamps index 2.
    popup->openedCallback = [this] { stampAnim(getModel()->day - 1); };
    popup->closedCallback = [this] { closedCallback(); };
    okCallback = [popup] { popup->closePopup(); };
    owner()->addChild(popup);
    Sound::SoundManager::getInstance()->playSE(Sound::SE_LOGIN_BONUS);
}

void PopupLoginBonusView::loadCard() {
    load("Scene/Home/LoginBonus/PopupLoginBonusNode.csb");
    auto* list = widget<ListView>("listViewBonus");
    if (!list) return;
    Layout* row = nullptr;
    for (int index = 0; index < std::ssize(getModel()->rewards); ++index) {
        const int column = index % kCellsInRow;
        // Index 0 has column 0, so row is set before its first use; index 7 starts the second row.
        if (column == 0) row = appendItem(*list, {list->getContentSize().width, kRowHeight});
        row->addChild(createCell(index, {kFirstCellX + kCellPitch * static_cast<float>(column), kRowHeight / 2}));
    }
    // The list shows a row at a time, and today's stamp is to be seen as it falls.
    if (const int todayRow = (getModel()->day - 1) / kCellsInRow; todayRow > 0) list->jumpToItem(todayRow);
}

Node* PopupLoginBonusView::createCell(int index, Vec2 position) const {
    Node* cell = UtilScene::loadCSB(kCellFile);
    if (!cell) return nullptr;
    const auto& reward = getModel()->rewards.at(static_cast<std::size_t>(index));
    UtilScene::addChildNode(cell, "nodeItem",
                            ThumbManager::getItemThumbNode(reward.type, reward.id, ThumbSize::Medium));
    // Today's cell is included: on day 3, indexes 0 to 2 show the stamp, and the animation then
    // plays on index 2.
    UtilScene::setVisibleNode(cell, "imgStamp", index < getModel()->day);
    // stampAnim finds the cell again by this name.
    cell->setName(cellName(index));
    cell->setPosition(position);
    return cell;
}

std::string PopupLoginBonusView::getItemName(const PopupLoginBonusModel::Reward& reward) {
    return UtilScene::getDispItemNameNum(reward.type, reward.id, reward.count);
}

void PopupLoginBonusView::showCatAndSpeech() {
    // Today has to have a reward in the list. Tomorrow's may be absent, as on the last day, and
    // its sentence is then left out.
    std::string speech = fmt::sprintf(Define::Home::LOGIN_BONUS_PRESENT_TODAY, getItemName(*getModel()->rewardIn(0)));
    if (const auto* tomorrow = getModel()->rewardIn(1)) {
        speech += fmt::sprintf(Define::Home::LOGIN_BONUS_PRESENT_TOMORROW, getItemName(*tomorrow));
    }
    setText("txtCatMsg", speech);

    auto* cat = SSCatNode::createNode();
    cat->createCat(UserData::getInstance()->getFavoriteCharId(), true);
    cat->setScale(kCatScale);
    cat->flipCat();
    UtilScene::addChildNode(root(), "nodeCat", cat);
}

void PopupLoginBonusView::setTomorrowReward() {
    Node* panel = widget("nodeTomorrow");
    const auto* reward = getModel()->rewardIn(1);
    // After the last reward there is nothing to announce, so the item, its name and its number are
    // hidden while the panel itself stays.
    if (!reward) {
        for (const char* name : {"nodeItem", "txtItemName", "txtItemNum"})
            UtilScene::setVisibleNode(panel, name, false);
        return;
    }
    Node* thumb = ThumbManager::getItemThumbNode(reward->type, reward->id, ThumbSize::Large);
    thumb->addChild(SSEffectNode::createGlitter());
    UtilScene::addChildNode(panel, "nodeItem", thumb);
    showLooping(widget("effectNode"), true, kGlowFile);
    // The last two flags are swapped between these calls, to get the name alone here and the
    // number alone below.
    setText("txtItemName", UtilScene::getDispItemNameNum(reward->type, reward->id, 0, true, false));
    setText("txtItemNum", UtilScene::getDispItemNameNum(reward->type, reward->id, reward->count, false, true));
}

void PopupLoginBonusView::stampAnim(int index) {
    UtilScene::playAnimationName(widget(cellName(index)), kCellFile, "stamp", false);
    Sound::SoundManager::getInstance()->playSE(Sound::SE_STAMP);
}

const ValueMap& PopupEventLoginBonusView::getBonus() const { return HomeApi::getInstance()->getEventLoginBonus(); }

void PopupEventLoginBonusView::loadCard() {
    const PopupLoginBonusModel& model = *getModel();
    const auto date = [&](const char* key) {
        return UtilTool::formatStrHHHHMMDD(UtilTool::getDouble(model.bonus, key, -1));
    };
    load("Scene/Home/LoginBonus/PopupEventLoginBonusNode.csb");
    setText("txtTitle", getDataStr(model.bonus, "title"));
    setText("txtMsg", getDataStr(model.bonus, "description"));
    setText("txtDate", fmt::format("{}〜{}", date("start_at"), date("end_at")));

    auto* list = widget<ListView>("listViewBonus");
    if (!list) return;
    // Each item is as high as the list, and the cell sits in its middle.
    const Size place{kEventCellWidth, list->getContentSize().height};
    for (int index = 0; index < std::ssize(model.rewards); ++index) {
        appendItem(*list, place)->addChild(createCell(index, place.center()));
    }
    // Scrolls so that today is the last of the five cells in view. On day 7 the item is 7 - 5 = 2,
    // and indexes 2 to 6 are days 3 to 7; up to day 5 no scrolling is needed.
    if (model.day > kEventCellsInView) list->jumpToItem(model.day - kEventCellsInView, {0, 0});
}

}  // namespace Scenes
