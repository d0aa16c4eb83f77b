#include "scenes/errand/PopupQuestStatusView.h"

#include <fmt/printf.h>

#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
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
    UtilScene::setText(panel_, "txtQuestTime", QuestRules::clockText(std::max<std::int64_t>(remaining, 0)));
    updateClearCost(QuestRules::quickFinishCost(getModel()->getQuest(), remaining));

    // With the time up, the popup makes way for the map as soon as nothing lies over it.
    if (remaining < 0 && UtilScene::getTopPopupNode() == frame() && frame()->canClose() &&
        !UtilScene::isLoadingAnim()) {
        frame()->unschedule(kCountdown);
        closeCallback();
    }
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
    if (coinsOwned() < getModel()->getQuest().cost) return offerCoins();

    quickConfirm_ = PopupNode::createQuestion("", getPopupClearCost());
    quickConfirm_->setName("QuestQuickConfirm");
    if (isTutorial()) {
        quickConfirm_->setLeftButtonEnable(false);
        pointAt(quickConfirm_->getView()->part("btnRight"), kCursolName, CursolType::Top);
    }
    ask(quickConfirm_, [this] { sendCompleteCallback(); });
}

void PopupQuestStatusView::offerCoins() {
    ask(PopupNode::createQuestion("", BUY_COIN),
        [this] { owner()->addChild(ScreenTable::getInstance()->createCoinShop(), ZOrder::kMenuPopup); });
}

void PopupQuestStatusView::showQuestRetireComfirm() {
    PopupNode* question = PopupNode::createNode();
    question->addTextContentWithTwoBtn("Scene/Quest/PopupQuestRetireNode.csb", PopupType::Middle, false, "",
                                       QUEST_RETIRE, "はい", "いいえ");
    ask(question, [this] { sendRetireCallback(); });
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
