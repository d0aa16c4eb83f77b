#include "scenes/shop/PresentBoxListView.h"

#include "framework/Prelude.h"
#include "framework/popup/RewardListPopup.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/Tabs.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {
namespace {

constexpr float kPresentsInView = 2.8f;
constexpr float kCountGap = 10;
constexpr int kDotsWidth = 350;
constexpr int kDotWidth = 25;

Node* pictureOf(const BoxedPresent& present) {
    return ThumbManager::getItemThumbNode(present.objectType, present.itemId, ThumbSize::Medium);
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
    selectTab(root(), "btnTab", isHistory() ? 1 : 0);
    setVisible("lblHistory", isHistory());
    setVisible("btnAll", !isHistory() && getModel()->getMaxCount() > 0);
}

void PresentBoxListView::createListView() {
    auto* list = widget<ListView>("list");
    if (!list) return;
    const PresentBoxListModel::Presents presents = getModel()->getList();
    list->removeAllItems();
    list->setVisible(!presents.empty());
    setVisible("lblMsg", presents.empty());
    setText("lblMsg", isHistory() ? "表示する履歴はありません" : "未受取のプレゼントはありません");

    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kPresentsInView};
    for (int index = 0; index < std::ssize(presents); ++index) {
        auto* row = create<Layout>(rowSize);
        row->setTouchEnabled(true);
        row->addChild(UtilScene::loadCSB("Scene/Home/PresentBox/ListItemNode.csb"), 0,
                      fmt::format("listItem{}", index));
        describe(row, presents[index]);
        UtilScene::setImg(row, "imgBg", stripePath(index));
        bindButton(row, "btnCommit", {&receiveCallback, index}, {.sound = Sound::SE_TOUCH, .bounce = false});
        list->pushBackCustomItem(row);
    }
    list->pushBackCustomItem(create<Layout>(rowSize));
    list->jumpToTop();
}

void PresentBoxListView::describe(Node* row, const BoxedPresent& present) const {
    const auto words = [&present](bool name) {
        return UtilScene::getDispItemNameNum(present.objectType, present.itemId, present.itemNum, name, !name);
    };
    UtilScene::addChildNode(row, "itemNode", pictureOf(present));
    UtilScene::setText(row, "lblName", words(true));
    UtilScene::setText(row, "lblCount", words(false));
    if (Node* name = find(row, "lblName"), *count = find(row, "lblCount"); name && count) {
        count->setPositionX(name->getPositionX() + name->getContentSize().width + kCountGap);
    }
    UtilScene::setText(row, "lblRemarks", present.remarks);
    UtilScene::setText(row, "lblDay", present.getDispRewardTime());
    UtilScene::setText(row, isHistory() ? "lblHistory" : "lblLimit",
                       isHistory() ? present.getDispReceiveTime() : present.getDispLimit());

    UtilScene::setVisibleNode(row, "lblHistory", isHistory());
    UtilScene::setVisibleNode(row, "lblLimitTitle", !isHistory());
    UtilScene::setVisibleNode(row, "lblLimit", !isHistory());
    UtilScene::setVisibleNode(row, "btnCommit", !isHistory() && present.canRecive());
}

void PresentBoxListView::setupCaroucel() {
    const PresentBoxListModel* model = getModel();
    const int pages = model->getMaxPageNum();
    const int gap = (kDotsWidth - kDotWidth * pages) / (pages + 1);
    setVisible("PageNode", pages > 1);
    UtilScene::setEnebleButton(widget("ArrowL"), "btn", model->isPreviousList(), true);
    UtilScene::setEnebleButton(widget("ArrowR"), "btn", model->isNextList(), true);
    forEachNumbered(widget("PageNode"), "img", [&](Node* dot, int number) {
        dot->setVisible(number <= pages);
        dot->setPositionX(static_cast<float>(number * (gap + kDotWidth)));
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
    owner()->addChild(createRewardListPopup(received));
}

}  // namespace Scenes
