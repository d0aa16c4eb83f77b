/*
 * Draws the present box from the model: `initView` builds the popup and binds its buttons, and
 * `updateView` redraws tabs, rows, count and page marks after a change of list or page. The view
 * keeps no list of its own; rows are rebuilt from `getList`, and a row's index on the page is what
 * `receiveCallback` hands back. `initView` has to come first, since the redrawing works on widgets
 * of the scene file it loads. `showRewardPopup` shows the result of the last receiving in a
 * separate popup.
 */
#include "scenes/shop/PresentBoxListView.h"

#include "framework/Prelude.h"
#include "framework/popup/RewardListPopup.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {
namespace {

// Rows are sized as a share of the list's height: in a list 560 high each row is 560 / 2.8 = 200
// high, so the third shows only in part.
constexpr float kPresentsInView = 2.8f;
constexpr float kRewardsInView = 2.5f;
constexpr float kCountGap = 10;
constexpr float kLimitGap = 15;
constexpr int kDotsWidth = 350;
constexpr int kDotWidth = 25;

/// A kind of reward without a picture of its own shows the bare plate.
Node* pictureOf(const BoxedPresent& present) {
    if (present.objectType == Define::ObjectType::Item) {
        return ThumbManager::getItemThumbNode(present.objectType, present.itemId, ThumbSize::Medium);
    }
    return ItemThumbNode::createPicture(ItemThumbNode::getThumbType(present.objectType, present.itemId), present.itemId,
                                        ThumbSize::Medium);
}

}  // namespace

void PresentBoxListView::initView() {
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(load("Scene/Home/PresentBox/PresentBoxListNode.csb"), PopupType::Large, true,
                      "プレゼントボックス");
    popup->btnCloseCallback = [this] { closeCallback(); };
    owner()->addChild(popup, 0, kPopupName);

    bind("btnTab1", &tabUnreceivedCallback, {.bounce = false});
    bind("btnTab2", &tabHistoryCallback, {.bounce = false});
    bind("btnAll", &receiveAllCallback);
    for (const auto& [name, callback] : {std::pair{"ArrowL", &prevPageCallback}, {"ArrowR", &nextPageCallback}}) {
        bindButton(widget(name), "btn", callback);
        showLooping(widget(name), true, "Scene/Common/Arrow/ArrowButtonNode.csb", 0);
    }
}

void PresentBoxListView::updateView() {
    setTab();
    createListView();
    setText("lblMaxCount", getModel()->getDispMaxCount());
    setupCaroucel();
}

void PresentBoxListView::setTab() {
    // The tab on show is disabled, and greyed like any other disabled button.
    forEachNumbered<Button>(root(), "btnTab", [this](Button* tab, int number) {
        // Tab numbers are compared with the enum's values, so `Unreceived = 1` and `History = 2`
        // must go on matching `btnTab1` and `btnTab2`.
        const bool isOther = number != static_cast<int>(getModel()->getDisplayType());
        tab->setEnabled(isOther);
        UtilScene::setButtonColor(tab, isOther);
    });
    setVisible("lblHistory", isHistory());
    const bool canReceiveAll = !isHistory() && getModel()->hasUnreceived();
    setVisible("btnAll", canReceiveAll);
    setEnabled("btnAll", canReceiveAll, false);
}

void PresentBoxListView::createListView() {
    auto* list = widget<ListView>("list");
    if (!list) return;
    const PresentBoxListModel::Presents presents = getModel()->getList();
    // Rows are built afresh on each update; without this the old ones would stay above the new.
    list->removeAllItems();
    list->setVisible(!presents.empty());
    setVisible("lblMsg", presents.empty());
    setText("lblMsg", isHistory() ? "表示する履歴はありません" : "未受取のプレゼントはありません");

    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kPresentsInView};
    // A small cap can make this less than the page's size, but it does not exceed
    // `presents.size()`, which keeps the indexing below in range.
    const int rows = getModel()->getListedCount();
    for (int index = 0; index < rows; ++index) {
        auto* row = create<Layout>(rowSize);
        row->setTouchEnabled(true);
        row->setName(fmt::format("listItem{}", index));
        Node* item = UtilScene::loadCSB("Scene/Home/PresentBox/ListItemNode.csb");
        if (item) item->setTag(index);
        row->addChild(item);
        describe(row, presents[index]);
        UtilScene::setImg(row, "imgBg", stripePath(index));
        bindReceive(row, index);
        list->pushBackCustomItem(row);
    }
    // A blank row follows the entries, so the list holds one row more than it lists.
    list->pushBackCustomItem(create<Layout>(rowSize));
    list->jumpToTop();
}

// A plain listener: the box sends one receipt at a time by itself.
void PresentBoxListView::bindReceive(Node* row, int index) {
    auto* button = probe<Button>(row, "btnCommit");
    // History rows get no listener, as nothing there is left to receive. The captured index is the
    // row's place on the page, the same order in which the model collects its serial ids.
    if (!button || isHistory()) return;
    button->addTouchEventListener(whileAlive([this, index](Widget*, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        Sound::SoundManager::getInstance()->playSE(Sound::SE_TOUCH);
        receiveCallback(index);
    }));
}

void PresentBoxListView::describe(Node* row, const BoxedPresent& present) const {
    // The two flags are opposites, so each call gives one half of the text: the name for true, the
    // count for false.
    const auto words = [&present](bool name) {
        return UtilScene::getDispItemNameNum(present.objectType, present.itemId, present.itemNum, name, !name);
    };
    UtilScene::addChildNode(row, "itemNode", pictureOf(present));
    UtilScene::setText(row, "lblName", words(true));
    UtilScene::setText(row, "lblCount", words(false));
    // Has to come after the name's text is set, because its width places the count: a name at 100
    // that is 80 wide puts the count at 190.
    if (Node* name = find(row, "lblName"), *count = find(row, "lblCount"); name && count) {
        count->setPositionX(name->getPositionX() + name->getContentSize().width + kCountGap);
    }
    UtilScene::setText(row, "lblRemarks", present.remarks);
    UtilScene::setText(row, "lblDay", present.getDispRewardTime());
    UtilScene::setVisibleNode(row, "lblHistory", isHistory());
    if (isHistory()) UtilScene::setText(row, "lblHistory", present.getDispReceiveTime());

    UtilScene::setVisibleNode(row, "lblLimitTitle", !isHistory());
    UtilScene::setVisibleNode(row, "lblLimit", !isHistory());
    UtilScene::setEnebleButton(row, "btnCommit", !isHistory(), false);
    // An expired present keeps its row but loses its button. Where no period is set, `canRecive`
    // falls back to 1 second left, so the button stays.
    UtilScene::setVisibleNode(row, "btnCommit", !isHistory() && present.canRecive());
    if (isHistory()) return;
    UtilScene::setText(row, "lblLimit", present.getDispLimit());
    if (Node* title = find(row, "lblLimitTitle"), *limit = find(row, "lblLimit"); title && limit) {
        limit->setPositionX(title->getPositionX() + title->getContentSize().width + kLimitGap);
    }
}

void PresentBoxListView::setupCaroucel() {
    const PresentBoxListModel* model = getModel();
    const int pages = model->getMaxPageNum();
    // The dots share the space that is left over: 3 pages give (350 - 75) / 4 = 68, so they stand
    // at 93, 186 and 279. Dividing by pages + 1 also covers an empty list, whose 0 pages would
    // otherwise divide by zero.
    const int gap = (kDotsWidth - kDotWidth * pages) / (pages + 1);
    setVisible("PageNode", pages > 1);
    UtilScene::setEnebleButton(widget("ArrowL"), "btn", model->isPreviousList(), true);
    UtilScene::setEnebleButton(widget("ArrowR"), "btn", model->isNextList(), true);
    forEachNumbered(widget("PageNode"), "img", [&](Node* dot, int number) {
        dot->setVisible(number <= pages);
        dot->setPositionX(static_cast<float>(number * (gap + kDotWidth)));
        // Dots are numbered from 1 and pages from 0, hence the subtraction.
        UtilScene::setImg(dot, pageDotPath(number - 1 == model->getPageNo()));
    });
}

void PresentBoxListView::showRewardPopup() {
    ReceivedRewards received{.title = "以下のプレゼントを受取りました",
                             .isAnyLeft = PresentBoxListModel::isCantRecive(),
                             .isOverLimit = PresentBoxListModel::isCantReciveMax()};
    for (const BoxedPresent& present : PresentBoxListModel::getRewardList()) {
        received.lines.push_back(
            {pictureOf(present), UtilScene::getDispItemNameNum(present.objectType, present.itemId, present.itemNum)});
    }
    PopupNode* popup = createRewardListPopup(received);
    // The box's list ends in an empty row, as its own does.
    if (auto* list = probe<ListView>(popup, "list"); list && !received.lines.empty()) {
        list->pushBackCustomItem(
            create<Layout>(Size{list->getContentSize().width, list->getContentSize().height / kRewardsInView}));
        list->jumpToTop();
    }
    owner()->addChild(popup);
}

}  // namespace Scenes
