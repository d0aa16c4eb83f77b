/*
 * Shows the countdown balloon of a growing field and turns a tap on either offer into a callback
 * to whoever opened it. setup has to come first, since it fills the model and loads the scene that
 * the view's other methods look into. openBallon then draws the state at once and starts a
 * one-second timer, which redraws the wait or removes the layer when it is over.
 */
#include "scenes/home/GrowInfoLayer.h"

#include <algorithm>

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {
namespace {

constexpr const char* kBalloonFile = "Scene/Home/Grow/BalloonLayer.csb";
constexpr const char* kCoinFile = "Scene/Common/Header/CobanNode.csb";
constexpr float kCoinGap = 20;

}  // namespace

int harvestCost(const DataBase::MGrow& grow, Network::HarvestApi::UseCoinType type) {
    return type == Network::HarvestApi::UseCoinType::Max ? grow.max_price : grow.price;
}

std::string fullHarvestText() {
    return UtilTool::formatSecond(DataBase::MConstantDao::getInstance()->getIntValue("grow.max.sec")) + "分";
}

void GrowInfoModel::setData(Id growId) {
    std::tie(grow, userGrow) = DataBase::TGrowDao::getInstance()->getGrowData(growId);
}

// grow_start_at serves as the moment at which the wait ends: with 1000 stored and the clock at 940
// the result is 60, and from 1000 on canHarvest is true.
void GrowInfoModel::calcRemainingTime() { remainingTime = userGrow.grow_start_at - UtilTool::getTimestampSeconds(); }

int GrowInfoModel::getElapsedPercent() const {
    if (canHarvest()) return 100;
    // These two tests leave only waits above zero and below the period, so a period of zero cannot
    // reach the division. With a period of 600 and 450 left, 150 * 100 / 600 gives 25. The
    // fraction is dropped, so 100 means ready.
    if (remainingTime >= grow.period) return 0;
    return static_cast<int>((grow.period - remainingTime) * 100 / grow.period);
}

std::string GrowInfoModel::getDispRemainingTime() const {
    return canHarvest() ? "" : "次の収穫まで残り " + UtilTool::formatSecond(remainingTime);
}

void GrowInfoView::initView() {
    const DataBase::MGrow& grow = getModel()->grow;
    loadIntoOwner(kBalloonFile);
    bind("btnTimeCrunch", &oneUnitCallback);
    bind("btnMaxTimeCrunch", &fullCallback);
    // The button itself is silent, because playCloseAnimation plays the tap sound, and only for a
    // tap that it accepts.
    bind("btnClose", &closeCallback, {.sound = Sound::SE_NONE});

    setImage("thumbNode", fmt::format("Img/Thumb/s/grow/{}.png", grow.grow_id));
    setText("lblGrowName", grow.name);
    showMaterial();
    showOffer("nodeTimeCrunch", grow.price, fmt::format("{}個", grow.item_num), true);
    showOffer("nodeMaxTimeCrunch", grow.max_price, fullHarvestText(), false);
}

void GrowInfoView::showMaterial() {
    const Id itemId = getModel()->grow.item_id;
    auto* thumb = ItemThumbNode::createNode();
    thumb->showThumbnail(ThumbType::Material, itemId, ThumbSize::Medium, false);
    thumb->tapCallback = [itemId] {
        auto* details = PopupItemInfoNode::createNode();
        details->loadUserItem("収穫素材詳細", itemId);
        addToScene(details);
    };
    UtilScene::addChildNode(root(), "materialImgNode", thumb);
}

void GrowInfoView::showOffer(std::string_view name, int price, const std::string& yield, bool coinBesideText) {
    auto* label = find<TextWidget>(widget(name), "lblTollCoin");
    Node* coin = find(widget(name), "CoinNode");
    if (!label || !coin) return;
    label->setString(fmt::format("{}で{}を", tollCoinText(price), yield));
    // The text has to be set before this, as its width decides the place: a label at 200 with a
    // text 120 wide puts the coin at 60.
    if (coinBesideText) coin->setPositionX(label->getPositionX() - label->getContentSize().width - kCoinGap);
    UtilScene::playAnimationFrame(coin, kCoinFile, 0, true);
}

void GrowInfoView::setBalloonPosition(BalloonTailPos tail, Vec2 point) {
    using enum BalloonTailPos;
    setVisible("imgTail_LT", tail == LeftTop);
    setVisible("imgTail_RT", tail == RightTop);
    setVisible("imgTail_LB", tail == LeftBottom);
    setVisible("imgTail_RB", tail == RightBottom);

    Node* balloon = widget("imgBalloon");
    if (!balloon) return;
    // A left tail pins the balloon's left edge to the point, a right tail its right edge. In a
    // window 640 wide, a balloon of 300 may stand at 0 to 340 or at 300 to 640. std::clamp needs
    // the balloon to be no larger than the window.
    const Vec2 anchor{tail == LeftTop || tail == LeftBottom ? 0.0f : 1.0f, 0.5f};
    const Size size = balloon->getContentSize();
    const Vec2 least = size.at(anchor);
    balloon->setAnchorPoint(anchor);
    balloon->setPosition({std::clamp(point.x, least.x, least.x + winSize().width - size.width),
                          std::clamp(point.y, least.y, least.y + winSize().height - size.height)});
}

void GrowInfoView::updateView() {
    if (auto* bar = widget<LoadingBar>("barHervestTime")) {
        bar->setPercent(static_cast<float>(getModel()->getElapsedPercent()));
    }
    setText("lblHarvestTime", getModel()->getDispRemainingTime());
}

void GrowInfoView::playOpenAnimation() {
    playThen(root(), kBalloonFile, "open", [this] {
        UtilScene::playAnimationName(root(), kBalloonFile, "idle", true);
        busy_ = false;
    });
}

void GrowInfoView::playCloseAnimation(Callback<> closed) {
    // busy_ is true from the start until the opening has ended, and the exchange sets it again, so
    // a second tap cannot restart the closing.
    if (std::exchange(busy_, true)) return;
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
    playThen(root(), kBalloonFile, "close", std::move(closed));
}

void GrowInfoLayer::createModule() {
    GrowInfoView* view = getView();
    view->oneUnitCallback = [this] { checkUseMoney(UseCoinType::One); };
    view->fullCallback = [this] { checkUseMoney(UseCoinType::Max); };
    view->closeCallback = [this, view] { view->playCloseAnimation([this] { closeBallon(); }); };
}

void GrowInfoLayer::setup(Id growId) {
    getModel()->setData(growId);
    getModel()->calcRemainingTime();
    getView()->initView();
}

void GrowInfoLayer::openBallon() {
    getView()->updateView();
    schedule("updateDisp", 1, [this] { updateDisp(); });
    getView()->playOpenAnimation();
}

void GrowInfoLayer::updateDisp() {
    getModel()->calcRemainingTime();
    getModel()->canHarvest() ? closeBallon() : getView()->updateView();
}

void GrowInfoLayer::checkUseMoney(UseCoinType type) {
    // A balance equal to the price is enough. Neither callback is followed by a close here, so the
    // opener has to close the balloon.
    const bool canPay = UserData::getInstance()->getTollCoin() >= harvestCost(getModel()->grow, type);
    canPay ? useCoinCallback(type) : coinShortageCallback();
}

}  // namespace Scenes
