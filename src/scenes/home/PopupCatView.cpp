/*
 * Shows the cat and turns finger movements into strokes. A finished gesture calls strokeCallback,
 * and showStroke then runs the gauge and the cat's reaction side by side; each reports to
 * checkOrder when it ends, and the later one lifts the shield and looks for a new order. The
 * hearts count down on a timer of their own. hasHearts_, isFreeStroke_ and strokeLock_ together
 * decide whether the finger may stroke. showPopupCat needs a model that already holds a cat.
 */
#include "scenes/home/PopupCatView.h"

#include <fmt/printf.h>

#include "data/master/MConstant.h"
#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"
#include "framework/bars/HeaderLayer.h"
#include "net/HomeApi.h"
#include "scenes/home/CatManager.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using AnimType = SSCatView::AnimType;

constexpr const char* kHeartTimer = "nodeHeart";
constexpr const char* kGaugeTimer = "loadingBarGoro";
// About 33.3 percent a second, so an empty gauge would fill in 3 seconds.
constexpr float kGaugePercentPerSecond = 0.1f / 0.003f;
constexpr float kBackToWaiting = 0.1f;
constexpr float kRestAfterReaction = 1.0f;
constexpr std::array kReactions{AnimType::Stroke1, AnimType::Stroke2, AnimType::Stroke3,
                                AnimType::Stroke4, AnimType::Stroke5, AnimType::Stroke6};

std::string stageFolder() {
    return fmt::format("Img/Home/MiniGarden{}/Stage/Communication/", Network::HomeApi::getInstance()->getGardenId());
}

// 125 seconds become 02:05.
std::string countdownText(int seconds) { return fmt::format("あと {:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

void PopupCatView::initView() {
    // Held in a member, so the sheet lives as long as the view.
    sheet_.emplace(stageFolder() + "CommunicationPlist.plist");
    auto* popup = PopupNode::createNode();
    popup->setName("PopupCatView");
    popup->addContent(load("Scene/Home/PopupCat/PopupCatNode.csb"), PopupType::Large, true, "もふもふ");
    popup->setCatVisible(false);
    popup->setCloseButtonEnable(!isTutorial());
    // The popup goes at once, even while it opens, and the back key with it.
    popup->btnCloseCallback = [this] { closeCallback(); };
    popup->closedCallback = [this] { closeCallback(); };
    owner()->addChild(popup);

    UtilScene::setContensSize(root(), "btnShield", winSize());
    setVisible("btnShield", false);
    bind("btnDetail", &detailCallback);
    bind("btnCloth", &clothCallback);
    bind("btnHeart", [this] { showAddSroke(); });
    showFood();
    changeBackGround();
    setStrokeEvent();
}

void PopupCatView::showFood() {
    const DataBase::MFood& food = CatManager::getInstance()->getMFood();
    // Without a positive food_id no dish is drawn.
    if (food.food_id > 0) UtilScene::addChildNode(root(), "nodeCatFood", createDish(food, ThumbSize::Large));
}

void PopupCatView::changeBackGround() {
    const auto* home = Network::HomeApi::getInstance();
    const std::string path = fmt::format("{}bg_mofumofu_{}_{}.png", stageFolder(), home->getGardenId(),
                                         static_cast<int>(home->getTimeType()));
    // Without a picture for this garden and time of day the current background stays. Garden 2
    // with time type 1 looks for bg_mofumofu_2_1.png.
    if (FileUtils::getInstance()->isFileExist(path)) setImage("imgBgMohumohu", path);
}

void PopupCatView::showPopupCat() {
    setText("txtName", "◆" + getModel()->getCharData().first.name);
    cat_ = SSCatNode::createNode();
    cat_->setName("sSCatNode");
    cat_->createCat(getModel()->getCharId(), true);
    cat_->setEquip(Define::EquipType::Hand, 0, 0);
    UtilScene::addChildNode(root(), "nodeCat", cat_);
    showCatState();

    if (!isTutorial()) return;
    setEnabled("btnDetail", false, false);
    setEnabled("btnOk", false);
    setEnabled("btnHeart", false);
    setVisible("btnCloth", false);
    // Comes last, so the tutorial moves on with the cat and the locked buttons already in place.
    TutorialManager::advance();
}

void PopupCatView::showCatState() {
    updateGorogoroValue();
    updateEnableStroke();
    setupOrderView();
}

// Chooses between a full stock, the tutorial's fixed display and a running countdown. The old
// timer is dropped first, so repeated calls do not add a second one, and a full stock leaves none
// running.
void PopupCatView::updateStroke() {
    HeaderManager::updateHeader();
    const HeartStock stock = getModel()->getHeartStock();
    owner()->unschedule(kHeartTimer);
    if (getModel()->getSecondsUntilFull() <= 0) {
        hasHearts_ = true;
        setVisible("btnHeart", false);
        showHearts(stock.most, "MAX");
    } else if (isTutorial()) {
        // The tutorial shows a stock one short of full, with a countdown that stands still.
        showHearts(stock.most - 1, countdownText(stock.secondsEach));
    } else {
        owner()->schedule(kHeartTimer, 1.0f, [this] { updateStrokeInfo(); });
        updateStrokeInfo();
    }
    // Replaces the picture that showHearts has just set: with a stock of 5 and two tutorial
    // strokes it is the one for 3.
    if (isTutorial()) showHeartGauge(stock.most - tutorialStrokes_);
}

void PopupCatView::updateStrokeInfo() {
    const std::int64_t untilFull = getModel()->getSecondsUntilFull();
    // updateStroke stops the timer and shows the full stock. It does not come back here, because a
    // time that has run out takes its first branch.
    if (untilFull <= 0) return updateStroke();

    const HeartStock stock = getModel()->getHeartStock();
    const int hearts = stock.getStrokeNum(untilFull);
    const int countdown = stock.getCountdown(untilFull);
    hasHearts_ = hearts > 0;
    setVisible("btnHeart", hearts != stock.most);
    showHearts(hearts, countdownText(countdown));
    // Nobody should pay for a heart that is about to come by itself.
    if (countdown <= 1) closeOffer();
}

void PopupCatView::showHearts(int count, const std::string& time) {
    setText("txtHeartNum", fmt::format("×{}", count));
    setText("txtTime", time);
    showHeartGauge(count);
}

void PopupCatView::showHeartGauge(int count) {
    // The tutorial can count more strokes than there are hearts, so a count of -1 uses picture 0.
    setImage("imgHeart", fmt::format("Img/Home/Communication/img_heart_gage_{}.png", std::max(count, 0)));
}

void PopupCatView::setStrokeEvent() {
    Node* stage = widget("imgBgMohumohu");
    if (!stage) return;
    const auto lift = [this](const Touch&) { setVisible("imgFinger", false); };
    stage->addTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                // Each touch starts a new gesture, so movement left over from the last one does
                // not count.
                gesture_ = {};
                return showFinger(touch.location);
            },
        .onMoved = [this](const Touch& touch) { onFingerMoved(touch); },
        .onEnded = lift,
        .onCancelled = lift,
    });
}

/// Answers whether the finger is where, and when, it can stroke. The finger is drawn at the touch less half its size.
bool PopupCatView::showFinger(Vec2 world) {
    const bool strokes = canStroke() && widget("imgBgMohumohu")->containsWorldPoint(world);
    if (Node* finger = widget("imgFinger")) {
        finger->setVisible(strokes);
        finger->setPosition(finger->getParent()->convertToNodeSpace(world) - finger->getContentSize().center());
    }
    return strokes;
}

void PopupCatView::onFingerMoved(const Touch& touch) {
    // showFinger runs first, so the finger follows the touch. Off the stage, or when stroking is
    // not allowed, the movement is not passed to the gesture.
    if (!showFinger(touch.location) || !gesture_.move(touch.delta().x)) return;
    // Checked after gesture_.move, so movement during a reaction still goes into the gesture
    // although it sends no stroke.
    if (isReacting_) return;
    // Free strokes spend no heart and are left out of the count.
    if (isTutorial() && !isFreeStroke_) ++tutorialStrokes_;
    strokeCallback();
}

void PopupCatView::showStroke() {
    setGorogoroAnim();
    playAnim();
    playEffect();
}

void PopupCatView::updateGorogoroValue() {
    if (auto* bar = widget<LoadingBar>("loadingBarGoro")) bar->setPercent(getModel()->getPurrPercent());
    showGorogoroText();
    updateStroke();
}

void PopupCatView::showGorogoroText() {
    const int friendly = getModel()->getCharData().second.friendly;
    setText("txtGoroValue", fmt::sprintf(Define::Home::CAT_GOROGORO_PERCENT, friendly, getModel()->getNeededPurr()));
}

// Moves the gauge to the model's purr value. When it is already full, the stroke may start a short
// story instead, and a gauge still moving keeps the target it set out with.
void PopupCatView::setGorogoroAnim() {
    auto* bar = widget<LoadingBar>("loadingBarGoro");
    auto* next = widget<LoadingBar>("loadingBarGoroNext");
    if (isGaugeMoving_ || !bar || !next) return;
    if (bar->getPercent() >= kFullGauge) {
        // With a chance of 30, draws 0 to 29 start a story and 30 to 99 do not; a chance of 0
        // starts none.
        const int chance = DataBase::MConstantDao::getInstance()->getIntValue("short.story.percent");
        if (!isTutorial() && Random::between(0, 99) < chance) shortStoryCallback();
        return;
    }

    isGaugeMoving_ = true;
    const float target = getModel()->getPurrPercent();
    // The second bar jumps to the target at once, and the main bar catches up with it frame by
    // frame.
    next->setPercent(target);
    showGorogoroText();
    Sound::SoundManager::getInstance()->playSE(Sound::SE_GAUGE);
    owner()->scheduleEachFrame(kGaugeTimer, [this, bar, next, target](float seconds) {
        if (bar->getPercent() < target) {
            // Scaled by the frame's time, so the speed does not depend on the frame rate, and min
            // keeps the bar from passing the target. Going from 40 to 50 takes about 0.3 seconds.
            bar->setPercent(std::min(target, bar->getPercent() + kGaugePercentPerSecond * seconds));
        } else {
            next->setPercent(0);
            endGorogoroAnim();
        }
    });
}

void PopupCatView::endGorogoroAnim() {
    owner()->unschedule(kGaugeTimer);
    // Cleared before checkOrder, which would otherwise return without doing anything.
    isGaugeMoving_ = false;
    updateStroke();
    checkOrder();
}

void PopupCatView::updateEnableStroke() {
    // This flag is set only here, so a stroke that fills the gauge makes the next ones free once
    // the animations are over, not as soon as the model is reloaded.
    isFreeStroke_ = getModel()->getPurrPercent() >= kFullGauge;
    setVisible("nodeHeart", !isFreeStroke_);
    setVisible("imgFreeTouch", isFreeStroke_);
}

void PopupCatView::playAnim() {
    if (isReacting_ || !cat_) return;
    isReacting_ = true;
    // The shield stays up until checkOrder finds both the reaction and the gauge at rest.
    UtilScene::setVisibleNode(owner(), "btnShield", true);
    Sound::SoundManager::getInstance()->playSEVoice(Sound::voiceName(Sound::VOICE_CAT_VOICE, getModel()->getCharId()));
    cat_->playAnim(Random::pick(kReactions), false);
    cat_->onAnimEnd = [this] {
        // Both timers start when the reaction's animation ends: after 0.1 seconds the cat goes
        // back to waiting, and after 1 second the reaction counts as over.
        cat_->scheduleOnce("PopupCatViewplayAnim", kBackToWaiting, [this] {
            // Cleared first, so that the waiting animation cannot start the two timers again.
            cat_->onAnimEnd = nullptr;
            cat_->playAnim(AnimType::Wait, true);
        });
        cat_->scheduleOnce("PopupCatViewplayAnimEnd", kRestAfterReaction, [this] {
            isReacting_ = false;
            checkOrder();
        });
    };
}

void PopupCatView::playEffect() {
    setVisible("EffectNode", true);
    UtilScene::playAnimationFrame(widget("EffectNode"), "Scene/Home/PopupCat/EffectNode.csb", 0, false);
}

void PopupCatView::checkOrder() {
    // The gauge and the reaction each call this when they end; the earlier one is turned away here
    // and the later one goes on. With a full gauge nothing moves, and the reaction's call is
    // enough.
    if (isGaugeMoving_ || isReacting_) return;
    UtilScene::setVisibleNode(owner(), "btnShield", false);
    // isOrder also reloads the model, so updateEnableStroke works with fresh values. When there is
    // an order, that update waits for the end of the cutin.
    getModel()->isOrder() ? playOrderCutin() : updateEnableStroke();
}

}  // namespace Scenes
