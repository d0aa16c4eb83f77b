/*
 * Draws the mission popup: tabs with badges, the collect button and one row for each record of the
 * shown list. initView loads the scene and binds the buttons once; updateView then redraws
 * everything from the model, without refreshing the model's data itself. A row is loaded from a
 * scene file and filled in steps: icon, texts, condition, rewards, button. Later steps may
 * overwrite earlier ones, so their order matters. Orders and missions share the row file but
 * differ in how rewards and the button are shown.
 */
#include "scenes/mission/MissionOrderListView.h"

#include <fmt/printf.h>

#include <algorithm>

#include "data/master/MFood.h"
#include "data/master/MStory.h"
#include "data/player/TPresent.h"
#include "framework/Prelude.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/ThumbManager.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/PopupStoryConfirmNode.h"

namespace Scenes {
namespace {

using namespace DataBase;
using namespace Define::MissionOrder;

constexpr std::array kTabs{MissionType::Normal, MissionType::Daily, MissionType::Order};
constexpr std::array kWeekdays{"sun", "mon", "tue", "wen", "thu", "fri", "sat"};
// The row height is the list's height divided by this, so 600 gives rows of 250. The part of a
// third row that shows hints that the list scrolls.
constexpr float kRowsInView = 2.4f;
constexpr float kCommitPadding = 40;
constexpr const char* kRowFile = "Scene/MissionOrder/MissonListItemNode.csb";
// Measured at full size; lineUp shrinks it along with pictures and texts.
constexpr float kRewardGap = 16;

// The enum's number becomes part of the widget's name, so the enum and the scene file have to
// agree.
std::string ofTab(const char* prefix, MissionType type) { return prefix + std::to_string(static_cast<int>(type)); }

// Tests for exactly this status, so a mission in any later one does not count.
bool isAchieved(const MissionRecord& record) { return std::get<TMission>(record).status == MissionStatus::Achieved; }

Id catOf(const MMission& order) { return MCharacterMissionDao::getInstance()->getCatId(order.mission_id); }

// Both must hold: enough presents in stock, where exactly the required number will do, and the
// order's cat on the screen.
bool canHandOver(const MMission& order) {
    return TPresentDao::getInstance()->selectById(order.condition_filter).present_num >= order.condition_value &&
           CatManager::getInstance()->isCatInScreen(catOf(order));
}

// Returns the row and not the named widget, so that calls can be nested to show several parts of
// one row.
Node* show(Node* row, std::string_view name) {
    UtilScene::setVisibleNode(row, name, true);
    return row;
}

void showText(Node* row, std::string_view name, const std::string& text) {
    UtilScene::setText(show(row, name), name, text);
}

/// It takes the place of any earlier picture, which would show through.
void showPicture(Node* row, std::string_view name, Node* picture) {
    Node* holder = find(show(row, name), name);
    if (!holder) return;
    holder->removeAllChildren();
    holder->addChild(picture);
}

std::string iconOf(const MMission& mission) {
    if (mission.category == MissionType::Order) {
        return ThumbManager::getCatThumbPath(catOf(mission), ThumbnailCat::Small);
    }
    if (mission.category == MissionType::Normal) return kPlainMissionIcon;
    // A daily mission of every day keeps the row's own picture.
    if (mission.weekday < 1 || mission.weekday > std::ssize(kWeekdays)) return "";
    // Weekdays count from 1, so 1 gives "sun" and 7 gives "sat". The check above keeps the index
    // inside the array; an empty result tells createRow to leave the picture alone.
    return fmt::format("Img/MissionOrder/icon_{}.png", kWeekdays[mission.weekday - 1]);
}

/// The widget of the row that shows the reward at that place: the row's own for the first, and for each further one
/// a copy from the scene file, named "nodeItem2_2" and so on.
Node* rewardPart(Node* row, std::string_view name, std::size_t place) {
    Node* own = find(row, name);
    if (place == 0 || !own) return own;
    // Loading the file again gives a copy in its original place and state, whatever the first
    // reward has already put in the row's own widget. The RefPtr keeps the copy alive between
    // leaving its old parent and joining the new one.
    const RefPtr<Node> copy = find(UtilScene::loadCSB(kRowFile), name);
    if (!copy) return own;
    copy->removeFromParent();
    // The new name keeps a later search for the plain name on the row's own widget, which lineUp
    // measures from.
    copy->setName(fmt::format("{}_{}", name, place + 1));
    own->getParent()->addChild(copy.get());
    return copy.get();
}

/// What shows one reward: its picture (for an unlock the node that holds its text as well) and its text.
struct ShownReward {
    Node* picture = nullptr;
    TextWidget* text = nullptr;
};

ShownReward showReward(Node* row, const MissionReward& reward, std::size_t place) {
    if (reward.isUnlock()) {
        Node* clear = rewardPart(row, "nodeClear", place);
        if (!clear) return {};
        clear->setVisible(true);
        UtilScene::setImg(clear, "imgUnlockReward", reward.unlockImage());
        // Replaces the icon that createRow set, so rewards must be shown after it.
        UtilScene::setImg(row, "img", kKeyMissionIcon);
        ShownReward shown{.picture = clear};
        // The unlock's text is a child of its node. If there are several text widgets, the last
        // one is taken.
        for (const RefPtr<Node>& child : clear->getChildren()) {
            if (auto* text = dynamic_cast<TextWidget*>(child.get())) shown.text = text;
        }
        return shown;
    }
    ShownReward shown;
    if (Node* holder = rewardPart(row, "nodeItem2", place)) {
        holder->setVisible(true);
        holder->addChild(reward.createPicture());
        shown.picture = holder;
    }
    if (auto* text = dynamic_cast<TextWidget*>(rewardPart(row, "lblRewardCount", place))) {
        text->setVisible(true);
        text->setString(UtilScene::getDispItemNameNum(reward.type, reward.id, reward.count));
        shown.text = text;
    }
    return shown;
}

/// Several rewards stand side by side in the place of one, each picture a gap after the text before it. When they
/// would not fit, pictures, gaps and texts are made smaller alike, so that the last text ends where the text of one
/// reward would and each reward looks as one does, only smaller.
void lineUp(const Node* row, const std::vector<ShownReward>& rewards) {
    const Node* holder = find(row, "nodeItem2");
    const auto* ownText = find<TextWidget>(row, "lblRewardCount");
    // A single reward keeps the layout of the scene file.
    if (rewards.size() < 2 || !holder || !ownText) return;
    // The holder's position is taken as the middle of the picture, so half the scaled thumbnail
    // width leads to its left edge: 100 with a width of 80 at scale 1 gives 60.
    const float pictureLeft =
        holder->getPositionX() - Define::ItemThumb::SIZES[ThumbSize::Medium].width * holder->getScaleX() / 2;
    const Rect textBox = ownText->getBoundingBox();
    // The distance from a picture's left edge to the start of its text, the same for each reward.
    // With the picture at 60 and the text at 150 it is 90.
    const float lead = textBox.minX() - pictureLeft;

    std::vector<float> widths;
    float needed = kRewardGap * static_cast<float>(rewards.size() - 1);
    for (const ShownReward& reward : rewards) {
        float width = 0;
        if (reward.text) {
            // A width of 0 lifts the limit on the text area, so the content size gives the text's
            // natural width.
            reward.text->setTextAreaSize({0, reward.text->getTextAreaSize().height});
            width = reward.text->getContentSize().width;
        }
        // Pushed even when there is no text, so that widths and rewards keep the same indexes.
        widths.push_back(width);
        needed += lead + width;
    }
    const float room = textBox.maxX() - pictureLeft;
    // Never enlarges. With lead 90, texts of 100 and 84 and one gap of 16, 380 is needed; if the
    // text box ends at 345 and the picture starts at 60, the room is 285 and the scale 0.75.
    const float scale = needed > room ? std::max(room, 0.f) / needed : 1;

    // Where each widget stands, measured from the left of the first picture at full size.
    float start = 0;
    // Relies on the part still standing where the scene file put it, so each part may be moved
    // only once. In the example above the second reward starts at 206; its picture, 40 from the
    // left edge, goes to 60 + 0.75 * 246 = 244.5.
    auto moveInLine = [&](Node* part) {
        part->setPositionX(pictureLeft + scale * (start + part->getPositionX() - pictureLeft));
    };
    for (std::size_t each = 0; each < rewards.size(); ++each) {
        const ShownReward& reward = rewards[each];
        if (reward.picture) {
            moveInLine(reward.picture);
            reward.picture->setScale(reward.picture->getScaleX() * scale);
        }
        // An unlock's text sits inside its picture node and already moves and shrinks with it;
        // handling it here would apply the scale twice.
        if (reward.text && reward.text->getParent() != reward.picture) {
            moveInLine(reward.text);
            // The text is given its scaled width and shrinks to fit it, instead of having its node
            // scaled.
            reward.text->setTextAreaSize({widths[each] * scale, reward.text->getTextAreaSize().height});
            reward.text->setShrinkToFit(true);
        }
        // Counted at full size, because moveInLine applies the scale to the whole sum.
        start += lead + widths[each] + kRewardGap;
    }
}

/// Every reward shows, in the order of the list.
void showRewards(Node* row, const std::vector<MMissionReward>& rewards) {
    std::vector<ShownReward> shown;
    for (std::size_t place = 0; place < rewards.size(); ++place) {
        shown.push_back(showReward(row, rewards[place], place));
    }
    // Needs the finished list, since the common scale depends on the widths of all texts.
    lineUp(row, shown);
}

// For an order, the type None is read as a recipe, with the reward's id naming a food. An empty
// result means that the reward has no title to show.
std::string orderRewardText(const MMission& order, const MissionReward& reward) {
    switch (reward.type) {
        case ObjectType::Story:
            return fmt::sprintf(RELEASE_STORY, MCharacterDao::getInstance()->selectById(catOf(order)).name,
                                MStoryDao::getInstance()->selectById(reward.id).title);
        case ObjectType::None: return fmt::sprintf(RELEASE_RECIPE, MFoodDao::getInstance()->selectById(reward.id).name);
        default: return reward.isUnlock() ? reward.text() : "";
    }
}

void showOrderReward(Node* row, const MMission& order, const MissionReward& reward) {
    const std::string text = orderRewardText(order, reward);
    // Each reward of an order writes to the same label, so with several titles the last one
    // remains.
    if (!text.empty()) showText(row, "lblRewardTitle", text);
}

}  // namespace

void MissionOrderListView::initView() {
    Node* content = load("Scene/MissionOrder/MissionListNode.csb");
    for (const MissionType type : kTabs) {
        bind(ofTab("btnTab", type), {&tabCallback, type}, {.bounce = false, .releaseTagTest = false});
    }
    bind("btnTab4", &receivedTabCallback, {.bounce = false});
    bind("btnReceive", &receiveCallback);
    setVisible("tutorialTCursol", false);

    PopupNode* popup = PopupNode::createNode();
    popup->addContent(content, PopupType::Large, true, "ミッション");
    // Goes through a lambda, so closeCallback is looked up at the moment of the tap.
    popup->btnCloseCallback = [this] { closeCallback(); };
    // During the tutorial the popup cannot be closed by its button; the tabs are disabled then as
    // well.
    popup->setCloseButtonEnable(!isTutorial());
    owner()->addChild(popup, 0, kPopupName);
}

// Callers that expect changed data must run the model's getData first.
void MissionOrderListView::updateView() {
    setTab();
    setReceiveButton();
    createListView();
}

void MissionOrderListView::setTab() {
    const bool showsOpen = getModel()->getIsMissionList();
    for (const MissionType type : kTabs) {
        // While received missions are shown no category counts as chosen, although the model's
        // type is Normal then. That leaves the Normal tab open to a tap that leads back.
        const bool isChosen = showsOpen && type == getModel()->getMissionType();
        setEnabled(ofTab("btnTab", type), !isChosen && !isTutorial(), false);
        showLooping(widget(ofTab("badgeTab", type)), getModel()->hasNew(type), kBadgeFile);
    }
    setEnabled("btnTab4", showsOpen && !isTutorial());
}

void MissionOrderListView::setReceiveButton() {
    setVisible("btnReceive", getModel()->getIsMissionList());
    setText("lblReceive", showsOrders() ? ATELIER_BTN_TITLE : RECEIVED_BTN_TITLE);
    // On the orders tab the button leads to the atelier and so is always enabled. Elsewhere it
    // needs at least one achieved mission; an empty list gives false.
    setEnabled("btnReceive", showsOrders() || std::ranges::any_of(getModel()->getMissionDataList(), isAchieved));
}

const char* MissionOrderListView::emptyText() const {
    // Tested first, because the received list also has the type Normal and would otherwise get the
    // text for open missions.
    if (!getModel()->getIsMissionList()) return NO_MAIN_MISSION_RECEIVE;
    if (showsOrders()) return NO_ORDER;
    return getModel()->getMissionType() == MissionType::Daily ? NO_DAILY_MISSION : NO_MAIN_MISSION;
}

void MissionOrderListView::createListView() {
    auto* list = widget<ListView>("list");
    if (!list) return;
    const auto& records = getModel()->getMissionDataList();
    list->removeAllItems();
    list->setVisible(!records.empty());
    setVisible("lblMsg", records.empty());
    setText("lblMsg", emptyText());

    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kRowsInView};
    // The item count is read before the row is pushed, so the first row gets index 0 and each
    // index matches the record's place in the model's list. The commit button reports that index.
    for (const MissionRecord& record : records) pushStripedRow(list, rowSize, createRow(record, list->getItemCount()));
    list->onItemSelected([this](int row) {
        if (!isTutorial()) showMissionOrderDetail(row);
    });
}

Node* MissionOrderListView::createRow(const MissionRecord& record, int index) {
    const auto& [master, mission, rewards] = record;
    Node* row = UtilScene::loadCSB(kRowFile);
    // Must come before the rewards, as an unlock reward puts the key icon in the same place.
    if (const std::string icon = iconOf(master); !icon.empty()) UtilScene::setImg(row, "img", icon);
    UtilScene::setText(row, "lbl1", master.title);
    // An end time of 0 leaves the deadline out.
    if (master.end_at != 0) {
        showText(show(row, "lblTime"), "lblTime2", UtilTool::formatStrHHHHMMDDHHMM(static_cast<double>(master.end_at)));
    }
    showLooping(find(row, "NewIconNode"), mission.is_new != 0, "Scene/Common/NewIconNode.csb");

    setCondition(row, record);
    if (showsOrders()) {
        for (const MMissionReward& reward : rewards) showOrderReward(row, master, reward);
    } else {
        showRewards(row, rewards);
    }
    setCommitButton(row, record);
    bindButton(row, "btnCommit", {&commitCallback, index}, {.releaseTagTest = false});
    return row;
}

void MissionOrderListView::setCondition(Node* row, const MissionRecord& record) const {
    using enum ConditionType;
    const auto& [master, mission, rewards] = record;
    const ConditionType type = master.condition_type;
    // The range test relies on the enum running from Login to GivePresent. A type outside it, like
    // Stroke, shows no counter and no picture.
    if (type < Login || type > GivePresent || type == Stroke) return;

    // A received mission shows its goal as reached, such as 5/5, whatever progress the record
    // holds.
    const int count = getModel()->getIsMissionList() ? mission.progress : master.condition_value;
    showText(row, "lblNowCount", std::to_string(count));
    showText(row, "lblOrderCount", fmt::format("/{}", master.condition_value));
    if (mission.status == MissionStatus::InProgress) UtilScene::setTextColor(row, "lblNowCount", Colors::kWarning);

    const bool isPictured = type == Item || type == Food || type == CraftPresent || type == GivePresent;
    // A filter of 0 names no particular object, so there is nothing to picture.
    if (isPictured && master.condition_filter != 0) {
        const ObjectType target = getObjectTypeFromConditionType(type);
        showPicture(row, "nodeItem1",
                    ThumbManager::getItemThumbNode(target, master.condition_filter, ThumbSize::Medium));
    }
}

void MissionOrderListView::setCommitButton(Node* row, const MissionRecord& record) const {
    const auto& [master, mission, rewards] = record;
    auto* button = find<Button>(row, "btnCommit");
    auto* label = find<TextWidget>(row, "lblCommit");
    if (!button || !label) return;

    const char* missionTitle = getModel()->getIsMissionList() ? RECEIVE_REWARD : RECEIVE_REWARDED;
    label->setString(showsOrders() ? PRESENT_BTN_TITLE : missionTitle);
    // Measured after the text is set, because the button's width follows the label: a label of 120
    // gives a button of 160 with the label placed at 80.
    const float width = label->getContentSize().width + kCommitPadding;
    button->setContentSize({width, button->getContentSize().height});
    label->setPositionX(width / 2);

    // A mission in any other status shows no button. In progress it stays visible, but for a
    // mission it is enabled only once achieved.
    button->setVisible(mission.status == MissionStatus::InProgress || isAchieved(record));
    UtilScene::setEnebleButton(row, "btnCommit", showsOrders() ? canHandOver(master) : isAchieved(record), true);
}

void MissionOrderListView::showOrderConfirmPopup() {
    auto* popup = PopupStoryConfirmNode::createNode();
    // The row is the one that the node's commit stored just before this call.
    popup->showOrderConfirmPopup(getModel()->getMissionData(getModel()->getIndex()));
    popup->finishCallback = whileAlive([this] {
        // The lists are rebuilt before the redraw, which would otherwise show the order as it was
        // before the popup finished.
        getModel()->getData();
        updateView();
    });
}

// The default covers ConditionType::Item as well as unknown types. Unset stands for kinds that
// have no object to picture.
ObjectType MissionOrderListView::getObjectTypeFromConditionType(ConditionType type) {
    switch (type) {
        case ConditionType::Login:
        case ConditionType::Gacha:
        case ConditionType::Stroke: return ObjectType::Unset;
        case ConditionType::Food: return ObjectType::Food;
        case ConditionType::Equip: return ObjectType::Equip;
        case ConditionType::Quest: return ObjectType::Quest;
        case ConditionType::CraftPresent:
        case ConditionType::GivePresent: return ObjectType::Present;
        default: return ObjectType::Item;
    }
}

}  // namespace Scenes
