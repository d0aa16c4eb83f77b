#include "scenes/errand/PopupQuestStatusView.h"

#include <fmt/printf.h>

#include "framework/Prelude.h"
#include "framework/base/ScreenTable.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {
namespace {

using namespace Define::Quest;

int coinsOwned() { return UserData::getInstance()->getTollCoin(); }

}  // namespace

void PopupQuestStatusView::showQuestStatus() {
    const QuestTeam& team = getModel()->getTeam();
    panel_ = createContents(getModel()->getQuest(), team.cats, team.motivation);
    frame()->btnCloseCallback = [this] { closeCallback(); };
    frame()->setCloseButtonVisible(!isTutorial());

    bindButton(panel_, "btnItem", [this] { showReward(); });
    bindButton(panel_, "btnFinish", [this] { showQuestFinishComfirm(); });
    bindButton(panel_, "btnRetire", [this] { showQuestRetireComfirm(); });
    bindButton(panel_, "btnOk", [this] { createPopupResult2(); });
    UtilScene::setEnebleButton(panel_, "btnRetire", !isTutorial(), true);
    UtilScene::setVisibleNode(panel_, "nodeBtnStatus", true);
    UtilScene::setVisibleNode(panel_, "nodeBtnResult", true);
}

void PopupQuestStatusView::startCountdown() {
    if (isTutorial()) {
        UtilScene::setText(panel_, "txtQuestTime", "59:59");
        return updateClearCost(static_cast<int>(getModel()->getQuest().cost));
    }
    frame()->schedule(kCountdown, 1, [this] { updateRemaingTime(); });
    updateRemaingTime();
}

void PopupQuestStatusView::updateRemaingTime() {
    const std::int64_t remaining = getModel()->getTeam().endTime - UtilTool::getTimestampSeconds();
    if (remaining >= 0) {
        UtilScene::setText(panel_, kCountdown, QuestRules::clockText(remaining));
        return updateClearCost(QuestRules::quickFinishCost(getModel()->getQuest(), remaining));
    }

    // With the time up the countdown stops, and the popup makes way for the map if nothing but its own questions lies
    // over it: the team is then collected with its finds, and can no longer be given up or called back. It stays
    // while it moves or a request is out, whose answer it is still to show.
    frame()->unschedule(kCountdown);
    UtilScene::setText(panel_, kCountdown, QuestRules::clockText(0));
    const PopupNode* top = UtilScene::getTopPopupNode();
    const bool isOwnOnTop = top && (top == frame() || top == quickConfirm_ || top == retireConfirm_);
    if (isOwnOnTop && frame()->canClose() && !UtilScene::isLoadingAnim()) {
        // A question that is still opening cannot close, and leaves with the popup.
        if (retireConfirm_) retireConfirm_->closePopup();
        if (quickConfirm_) quickConfirm_->closePopup();
        frame()->closePopupByBackKey();
    }
    updateClearCost(0);
}

void PopupQuestStatusView::updateClearCost(int cost) {
    UtilScene::setBMText(panel_, "txtCost", tollCoinText(cost));
    if (std::exchange(clearCost_, cost) == cost || !quickConfirm_) return;
    cost == 0 ? quickConfirm_->closePopup() : quickConfirm_->setMessage(getPopupClearCost());
}

std::string PopupQuestStatusView::getPopupClearCost() const {
    return fmt::sprintf(QUEST_QUICK_END, tollCoinText(clearCost_)) +
           fmt::sprintf(CHANGE_COIN, tollCoinText(coinsOwned()), tollCoinText(coinsOwned() - clearCost_));
}

void PopupQuestStatusView::ask(PopupNode* question, Callback<> onYes) {
    question->btnRightCallback = [question, onYes = std::move(onYes)] {
        question->closePopup();
        onYes();
    };
    owner()->addChild(question, ZOrder::kMenuPopup);
}

void PopupQuestStatusView::showQuestFinishComfirm() {
    // The price that the popup shows is what the server charges.
    if (coinsOwned() < clearCost_) return offerCoins();

    quickConfirm_ = PopupNode::createQuestion("", getPopupClearCost());
    quickConfirm_->setName("QuestQuickConfirm");
    // In the tutorial the team must be called back, and "いいえ" does nothing.
    if (isTutorial()) {
        if (auto* no = probe<Button>(quickConfirm_, "btnLeft")) no->addTouchEventListener(nullptr);
    }
    ask(quickConfirm_, [this] { sendCompleteCallback(); });
}

void PopupQuestStatusView::offerCoins() {
    ask(PopupNode::createQuestion("", BUY_COIN),
        [this] { owner()->addChild(ScreenTable::getInstance()->createCoinShop(), ZOrder::kMenuPopup); });
}

void PopupQuestStatusView::showQuestRetireComfirm() {
    retireConfirm_ = PopupNode::createNode();
    retireConfirm_->addTextContentWithTwoBtn("Scene/Quest/PopupQuestRetireNode.csb", PopupType::Middle, false, "",
                                             QUEST_RETIRE, "はい", "いいえ");
    ask(retireConfirm_, [this] { sendRetireCallback(); });
}

void PopupQuestStatusView::showReward() {
    showRewards(getModel()->getQuest(), [this] {
        unvisibleAllContents();
        panel_->setVisible(true);
    });
}

std::string PopupQuestStatusView::getPopupClearFinsh() const {
    return fmt::sprintf(QUEST_QUICK_END_FINIDH, tollCoinText(clearCost_)) +
           fmt::sprintf(Define::Shop::AFTER_COIN, tollCoinText(coinsOwned()));
}

void PopupQuestStatusView::showPopupClearFinsh() {
    frame()->unschedule(kCountdown);
    PopupNode* popup = PopupNode::createNotice("", getPopupClearFinsh());
    popup->closedCallback = [this] { showQuestFinish(); };
    owner()->addChild(popup, ZOrder::kMenuPopup, "QuestQuickFinish");
}

}  // namespace Scenes
