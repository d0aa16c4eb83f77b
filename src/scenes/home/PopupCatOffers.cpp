// What the cat's popup offers besides stroking: one more heart, and the cat's order.

#include <fmt/printf.h>

#include "framework/Prelude.h"
#include "framework/base/ScreenTable.h"
#include "framework/figure/CutinLayer.h"
#include "framework/widgets/ItemThumbNode.h"
#include "net/Backyard.h"
#include "platform/TapjoyInterface.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/PopupCatView.h"
#include "scenes/home/PopupStoryConfirmNode.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

int tollCoins() { return UserData::getInstance()->getTollCoin(); }

}  // namespace

// Offers the choice between coins and a video. It is marked as the offer, so the next question
// replaces it through ask, and updateStrokeInfo can close it when a heart is about to come.
void PopupCatView::showAddSroke() {
    auto* popup = PopupNode::createNode();
    popup->addContent(UtilScene::loadCSB("Scene/Home/Stroke/PopupStrokeNode.csb"), PopupType::Middle, true, "");
    bindButton(popup, "btnRightCoin", [this] { offerCoin(); });
    bindButton(popup, "btnLeftVideo", [this] { offerVideo(); });
    owner()->addChild(popup);
    markAsOffer(popup);
}

void PopupCatView::offerCoin() {
    const int price = getModel()->getHeartPrice();
    // With a price of 50, 49 coins lead to the shop and 50 are enough.
    if (tollCoins() < price) return offerShop();

    Node* content = UtilScene::loadCSB("Scene/Home/Stroke/CoinNode.csb");
    UtilScene::setText(content, "txtCoin", tollCoinText(price));
    // Shows the balance before and after the purchase: 120 coins at a price of 50 appear as 120
    // and 70.
    UtilScene::setText(
        content, "txtPossess",
        fmt::sprintf(Define::Shop::CHNAGE_NUM, tollCoinText(tollCoins()), tollCoinText(tollCoins() - price)));
    markAsOffer(ask(content, [this] { addByCoinCallback(); }));
}

void PopupCatView::offerShop() {
    Node* content = UtilScene::loadCSB("Scene/Home/Stroke/ShopNode.csb");
    UtilScene::setText(content, "txtPossess", fmt::sprintf(Define::Shop::POSSESS, tollCoinText(tollCoins())));
    // This question is not marked as the offer, so closeOffer leaves it open when a heart comes by
    // itself.
    ask(content, [this] { owner()->addChild(ScreenTable::getInstance()->createCoinShop()); });
}

void PopupCatView::offerVideo() {
    markAsOffer(ask(UtilScene::loadCSB("Scene/Home/Stroke/MovieNode.csb"), [this] { playVideo(); }));
}

// When the video is abandoned, the bridge restores the volumes and drops both callbacks.
void PopupCatView::playVideo() {
    auto* ads = TapjoyInterface::getInstance();
    ads->contentShowCallback = [] { Sound::SoundManager::getInstance()->setBackgroundMusicVolume(0); };
    // The volume is restored outside whileAlive, so the sound does not depend on the view still
    // being there; only the reward does.
    ads->videoCompleteCallback = [reward = Callback<>(whileAlive([this] { addByVideoCallback(); }))] {
        Sound::SoundManager::getInstance()->setVolume();
        reward();
    };
    ads->showVideoAction();
}

/// Puts a question in the place of the open offer.
PopupNode* PopupCatView::ask(Node* content, Callback<> onYes) {
    // The open offer goes first, so that the new question does not lie on top of it.
    closeOffer();
    auto* popup = PopupNode::createNode();
    popup->addContentWithTwoBtn(content, PopupType::Middle, false, "", "はい", "いいえ");
    // Closes the question before acting, so whatever onYes opens or sends starts with the popup
    // dismissed.
    popup->btnRightCallback = [popup, onYes = std::move(onYes)] {
        popup->closePopup();
        onYes();
    };
    owner()->addChild(popup);
    return popup;
}

void PopupCatView::markAsOffer(PopupNode* popup) {
    popup->setName("PopupStrokeNode");
    // A weak reference, so remembering the offer does not keep a closed popup alive.
    offer_ = popup;
}

void PopupCatView::closeOffer() {
    if (offer_) offer_->closePopup();
}

void PopupCatView::showAddStrokeEndCoin() {
    // Reached through coinDoneCallback, so the balance is read after the request has completed.
    notice(fmt::sprintf(Define::Home::CAT_STROKE_USE_COIN, tollCoinText(getModel()->getHeartPrice())) +
           fmt::sprintf(Define::Shop::AFTER_COIN, tollCoinText(tollCoins())));
}

void PopupCatView::showAddStrokeEndVideo() { notice(Define::Home::CAT_STROKE_WATCH_VIDEO); }

// Switches between the order and the signboard. It runs again after a cutin and after an order has
// been handed over, so it sets the widgets for both cases.
void PopupCatView::setupOrderView() {
    const bool hasOrder = getModel()->hasOpenOrder();
    if (hasOrder) showOrder();
    setVisible("nodeMission", hasOrder);
    setVisible("btnOk", hasOrder);
    // In the tutorial the button can be seen but is disabled.
    setEnabled("btnOk", !UserData::getInstance()->isTutorial(), false);
    showLooping(widget("imgNoOrder"), !hasOrder, "Scene/Home/PopupCat/SignboardNode.csb");
}

void PopupCatView::showOrder() {
    const auto& [order, progress, rewards] = getModel()->getMissionData();
    const Id presentId = order.condition_filter;
    setText("txtItemName", PopupStoryConfirmModel::getPresentName(presentId));
    setText("txtItemNum", "×" + countText(order.condition_value));
    if (Node* place = widget("nodeImgItem")) {
        // The order can be drawn more than once, and the pictures would pile up without this.
        place->removeAllChildren();
        place->addChild(ItemThumbNode::createPicture(ThumbType::Present, presentId, ThumbSize::Large));
    }

    // An order without rewards hides the node, and front() is then not called on an empty list.
    // Only the first reward is named.
    setVisible("nodeReward", !rewards.empty());
    if (!rewards.empty()) {
        const auto story = DataBase::MStoryDao::getInstance()->selectById(rewards.front().object_id);
        setText("txtRewardValue", fmt::format("ストーリー{}解放", story.title));
    }
    setText("txtLast", fmt::format("最終 {}話", getModel()->countMainStories()));

    // The stock is compared once, and the result goes to both the label and the button, so the two
    // agree. With 3 wanted, a stock of 3 offers to give them, and a stock of 2 leads to the
    // atelier through answerOrder.
    const bool hasPresents = getModel()->isHaveNum(presentId, order.condition_value);
    setText("bmlblOk", hasPresents ? "にゃんプレをあげる" : "にゃんプレを作る");
    bind("btnOk", {&orderCallback, hasPresents});
}

void PopupCatView::playOrderCutin() {
    // One cutin at a time: a second call finds the layer by its name and does nothing.
    if (probe(owner(), "CutinLayer")) return;
    // Blocks strokes that need a heart until the hearts are next worked out; a free stroke does
    // not depend on this flag.
    hasHearts_ = false;
    // Marks the order as announced, so that the next checkOrder does not play the cutin again.
    Network::Backyard::getInstance()->orderMissionId = 0;
    auto* cutin = CutinLayer::createLayer();
    cutin->setup(getModel()->getCharId(), DataBase::CutInType::Order);
    // The reload in isOrder has already brought the order into the model; it is drawn only now,
    // when the cutin ends.
    cutin->onCutinEnd = [this] {
        endOrderCutin();
        updateEnableStroke();
    };
    owner()->addChild(cutin, ZOrder::kPopup, "CutinLayer");
}

void PopupCatView::endOrderCutin() {
    setupOrderView();
    if (UserData::getInstance()->isTutorial()) {
        TutorialManager::advance();
    } else {
        CatManager::getInstance()->showInitNaviOrder();
    }
}

void PopupCatView::showOrderConfirmPopup() {
    if (Node* cursol = probe(widget("btnOk"), kCursolName)) cursol->removeFromParent();
    auto* handOver = PopupStoryConfirmNode::createNode();
    handOver->showOrderConfirmPopup(getModel()->getMissionData());
    handOver->finishCallback = whileAlive([this] {
        // The gauge and the order are drawn from the model, so it is read again before
        // showCatState.
        getModel()->reload();
        showCatState();
    });
}

}  // namespace Scenes
