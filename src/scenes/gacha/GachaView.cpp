/*
 * Draws the gacha list as swipeable pages and opens the popups around a draw. `updateGachaList`
 * rebuilds the pages, and swipes write the page into the model's `showIndex`, while the scene
 * changes that field itself and then calls `jumpPageView`. Buying runs from the question through
 * `commitCallback` to `playGacha`, the show and `showResult`. From there the player goes to the
 * dressing screen, or the list is reloaded with or without a retry.
 */
#include "scenes/gacha/GachaView.h"

#include "engine/services/UserDefault.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/bars/MenuBarLayer.h"
#include "framework/widgets/Lists.h"
#include "net/GachaPlayApi.h"
#include "platform/NoahInterface.h"
#include "scenes/gacha/PopupProbabilityNode.h"
#include "scenes/gacha/PopupResultNode.h"
#include "scenes/shop/PopupShopNode.h"

namespace Scenes {
namespace {

constexpr const char* kArrowFile = "Scene/Common/Arrow/ArrowButtonNode.csb";
constexpr const char* kFirstFreeDrawKey = "firstFreeGacha";
constexpr int kBalloons = 3;

// Searches the whole tree below the node. A hidden node ends the search on its branch, so a popup
// inside a hidden parent does not count as shown.
bool showsPopup(const Node& node) {
    if (!node.isVisible()) return false;
    return dynamic_cast<const PopupNode*>(&node) ||
           std::ranges::any_of(node.getChildren(), [](const auto& child) { return showsPopup(*child); });
}

// The last line shows the balance before and after: 500 with a price of 300 reads 500 ⇨ 200. It
// expects an offer that the player can afford, which `validatePlay` has checked. The daily free
// draw has no currency and gets its own short question.
std::string questionFor(const GachaOffer& offer, const ValueMap& gacha) {
    if (offer.isDayFree()) return "1日1回無料の\nじゃらしフクビキをプレイしますか？";
    return fmt::format("{}{}\nを使って\n{}フクビキを{}回プレイしますか？\n\n所持 {} ⇨ {}", offer.currencyName(),
                       offer.amountText(offer.count), GachaModel::isTollCoinGacha(gacha) ? "こばん" : "じゃらし",
                       offer.play, offer.amountText(offer.balance()), offer.amountText(offer.balance() - offer.count));
}

}  // namespace

void GachaView::setupViewInfo() {
    csbName = "Scene/Gacha/GachaScene.csb";
    bgmName = Sound::BGM_GACHA;
}

void GachaView::initView() {
    BaseView::initView();
    setVisible("contentsNode", false);
    draw_ = makeRef<GachaDraw>(owner(), widget<Button>("btnFilter"), widget<Button>("btnSkip"));
    draw_->endCallback = [this] { showResult(); };

    pages_ = widget<PageView>("pageView");
    // The page view may be missing from the layout. Then `changeListIndex`, which uses it
    // unchecked, must not be called, and the other methods test `pages_` first.
    if (!pages_) return;
    pages_->addEventListener([this](int page) {
        // A negative page means that there is none, and it must not reach `showIndex`.
        if (page < 0) return;
        getModel()->showIndex = page;
        changeListIndex();
    });
    changeListIndex();
}

void GachaView::initBtn() {
    bind("btnHome", &homeCallback);
    // The arrows share one callback and differ in the step they pass, -1 for back and 1 for
    // forward.
    bindButton(widget("arrowL"), "btn", {&pageArrowCallback, -1});
    bindButton(widget("arrowR"), "btn", {&pageArrowCallback, 1});

    // In the tutorial the banner is treated as missing, which hides the event button and leaves it
    // without an action, so the player cannot wander off.
    const std::string banner = UserData::getInstance()->isTutorial() ? "" : GachaModel::getBannerPath();
    setVisible("btnEvent", !banner.empty());
    if (banner.empty()) return;
    UtilScene::setTexturesButton(root(), "btnEvent", banner);
    bind("btnEvent", &eventCallback);
}

void GachaView::startSceneInEffect() {
    playThen(
        widget("bgNode"), "Scene/Gacha/Effect/BgNode.csb", "open", [this] { endSceneInEffect(); }, kHalfSpeed);
    for (int number = 1; number <= kBalloons; ++number) {
        showLooping(widget(fmt::format("Ballon{}Node", number)), true,
                    fmt::format("Scene/Gacha/Effect/Ballon{}Node.csb", number));
    }
}

void GachaView::updateGachaList() {
    MenuBarManager::close();
    setText("lblTicket", UserData::getInstance()->getDispGachaTicket());
    if (!pages_) return;

    pages_->removeAllPages();
    pages_->setVisible(GachaModel::getGachaCount() > 0);
    for (const Value& gacha : GachaModel::getGachaList()) {
        Node* page = UtilScene::loadCSB("Scene/Gacha/GachaDetailNode.csb");
        if (page) {
            page->setContentSize(pages_->getContentSize());
            // The count is taken before this page is added, so it equals the page's own index: 0
            // for the first, 1 for the second.
            setupGachaDataView(page, gacha.asValueMap(), pages_->getItemCount());
        }
        auto* holder = create<Layout>(pages_->getContentSize());
        holder->addChild(page);
        pages_->addPage(holder);
    }
    // This has to wait until all pages are in, since the index refers to them. The dots come next,
    // because `changeListIndex` marks the one for the current page.
    pages_->setCurrentPageIndex(getModel()->showIndex);
    createDots();
    changeListIndex();
}

void GachaView::createDots() {
    Node* dots = widget("listPointNode");
    if (!dots) return;
    dots->removeAllChildren();
    addPageDots(dots, pages_->getItemCount());
}

// Brings the dots and arrows in line with the current page. Dots are numbered from 0 like the
// pages. With three pages, page 2 shows only the left arrow; with a single page neither is shown.
void GachaView::changeListIndex() {
    const int page = pages_->getCurrentPageIndex();
    const auto mark = [page](Node* dot, int index) { UtilScene::setImg(dot, pageDotPath(index == page)); };
    forEachNumbered(widget("listPointNode"), "point", mark, 0);
    showLooping(widget("arrowL"), page > 0, kArrowFile, 0);
    showLooping(widget("arrowR"), page < pages_->getItemCount() - 1, kArrowFile, 0);
}

void GachaView::jumpPageView() {
    // The pages stay still under an open popup, so what lies behind a question does not change
    // while it is being answered.
    if (pages_ && !isPopupShown()) pages_->scrollToPage(getModel()->showIndex);
}

bool GachaView::isPopupShown() const { return showsPopup(*owner()); }

void GachaView::showPlayConfirmPopup(const GachaOffer& offer) {
    // One popup at a time, except on a retry: the scene keeps the flag up during that call so that
    // the question can open over what is still there.
    if (!getModel()->gachaRetryFlg && isPopupShown()) return;
    if (pages_) pages_->setCurrentPageIndex(getModel()->showIndex);

    PopupNode* popup = confirm(questionFor(offer, getModel()->getSelectedGachaData()), [this] {
        // The buttons go dead before the request is sent, so the same offer cannot be pressed
        // again while the answer is on its way.
        disablePlayButtons();
        commitCallback();
    });
    popup->setName("PopupPlayConfirm");
    popup->setLeftButtonEnable(!UserData::getInstance()->isTutorial());
}

// Their prices hold only until the draw; the next list brings new ones.
void GachaView::disablePlayButtons() {
    // Goes by the chosen gacha and not by the page on show, as the two can differ.
    forEachNumbered(widget(fmt::format("gachaDetail{}", getModel()->selectedIndex)), "nodeCommit",
                    [](Node* holder, int) { UtilScene::setEnebleButton(holder, "btn", false, false); });
}

void GachaView::showShortageCoinPopup(const GachaOffer& offer) {
    using namespace Network::GachaPayment;
    // Tickets are not sold, so a shortage of them offers koban instead. The shop opens on the
    // Jarashi tab for free coins and on the Koban tab for everything else.
    const std::string sold = offer.type == kTicket ? "こばん" : offer.currencyName();
    const auto tab = offer.type == kFreeCoin ? PopupShopNode::DispType::Jarashi : PopupShopNode::DispType::Koban;
    confirm(fmt::format("{}が不足しています。\n{}を購入しますか？", offer.currencyName(), sold), [this, tab] {
        PopupShopNode* shop = addToScene(PopupShopNode::createWith(tab), ZOrder::kMenuPopup);
        shop->closeCallback = [this] { shopClosedCallback(); };
    });
}

void GachaView::showProbabilityPopup() {
    if (isPopupShown()) return;
    auto* odds = PopupProbabilityNode::createNode();
    // The odds belong to the page on show, whatever draw was chosen last.
    odds->load("出現ノラフク/確率", UtilTool::getInt64(GachaModel::getGachaData(getModel()->showIndex), "gacha_id"));
    odds->closeCallback = [odds] { odds->removeFromParent(); };
    owner()->addChild(odds, ZOrder::kPopup, "PopupProbabilityNode");
}

// Needs the answer of the play API, since the rewards are read from it. The gacha's type decides
// the background.
void GachaView::playGacha() {
    const bool isTollCoin = GachaModel::isTollCoinGacha(getModel()->getSelectedGachaData());
    draw_->play(isTollCoin ? "Img/Gacha/ef_bg_gacha_koban.jpg" : "Img/Gacha/ef_bg_gacha_jarashi.jpg",
                GachaModel::getRewardList());
}

// Runs when the show has ended or was skipped. The header is brought up to date only here, so it
// does not change during the show.
void GachaView::showResult() {
    HeaderManager::updateHeader(owner());
    auto* result = PopupResultNode::createNode();
    result->closeCallback = [this] {
        showReviewDialog();
        reloadGachaTop(false);
    };
    // A retry skips the review dialog and goes straight to the reload, which then offers the same
    // draw again.
    result->retryCallback = [this] { reloadGachaTop(true); };
    result->equipCallback = [this] {
        showReviewDialog();
        equipCallback();
    };
    owner()->addChild(result, ZOrder::kPopup, "PopupResultNode");
    // Comes after the result has been added, so that the notice opens on top of it.
    if (Network::GachaPlayApi::getInstance()->isMailBox) showSendMailBoxPopup();
}

void GachaView::showSendMailBoxPopup() { notice("所持数の上限を越えたノラフクを\nプレゼントボックスに送りました。"); }

// Asks for a review once, after a daily free draw outside the tutorial. It reads the offer that is
// still selected, so it has to run before a reload replaces the selection.
void GachaView::showReviewDialog() const {
    const auto offer = getModel()->getSelectedOffer();
    auto* stored = UserDefault::getInstance();
    if (UserData::getInstance()->isTutorial() || !offer || !offer->isDayFree()) return;
    if (stored->getBoolForKey(kFirstFreeDrawKey)) return;
    // Stored and flushed before the dialog opens, so the question does not come back even if the
    // app is closed while it is up.
    stored->setBoolForKey(kFirstFreeDrawKey, true);
    stored->flush();
    NoahInterface::showReview();
}

void GachaView::reloadGachaTop(bool retry) {
    // Set before the reload starts, because the scene reads the flag when the list arrives and
    // then clears it.
    getModel()->gachaRetryFlg = retry;
    reloadCallback();
}

}  // namespace Scenes
