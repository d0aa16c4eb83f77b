/*
 * Turns the server's list of visits into cat nodes in the garden's numbered slots, and keeps the
 * dish and its time gauge. updateCat goes through the list: a visit is placed when due, polled for
 * when early, and passed over when it has ended or no slot is free. Outside the tutorial, a visit
 * not yet marked as appeared is reported to the server first, and the answer places the cat. The
 * flags isCutin_ and isApi_ hold placing back meanwhile; the end of an order or visit cut-in, like
 * a good answer, clears its flag and calls updateCat again. Without a scene from setScene,
 * updateCat does nothing.
 */
#include "scenes/home/CatManager.h"

#include <algorithm>

#include "data/player/TCostume.h"
#include "data/player/TStory.h"
#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"
#include "framework/bars/MenuBarLayer.h"
#include "framework/figure/CutinLayer.h"
#include "framework/popup/PopupInitNaviNode.h"
#include "net/CatApi.h"
#include "net/PlatformUtils.h"
#include "scenes/home/GardenParts.h"

namespace Scenes {

using namespace DataBase;
using Network::CatApi;
using Network::PlatformUtils;

namespace {

constexpr const char* kCutinName = "CutinLayer";
constexpr const char* kWaitTimer = "waitUpdateCat";
// Runs on nodeFeeding, while the wait timer runs on the manager and is dropped by initCatInfo.
constexpr const char* kFoodTimer = "setFood";
constexpr const char* kFoodEffectFile = "Scene/Home/FoodUseEffectNode.csb";

/// Up to here, the tutorial's cat has not been met.
constexpr int kFoodListCheckpoint = 7;
/// From the end of a stay to the look for the cat's next visit.
constexpr float kLeavingSeconds = 0.1f;
/// Cats further up the garden are smaller.
constexpr float kFarthestScale = 0.2f;
constexpr float kNearestScale = 0.8f;
constexpr float kCatLift = 100;

// The device clock less the server offset: a clock at 1005 with an offset of 5 gives 1000.
UnixTime serverNow() {
    return UtilTool::getTimestampSeconds() - static_cast<UnixTime>(PlatformUtils::getInstance()->getDefServerTime());
}

// placeCat names the node with this and findCat looks it up again, so both must use the same
// pattern.
std::string catName(Id charId) { return fmt::format("sSCatNode{}", charId); }

bool isFirstVisit(Id charId) {
    if (isTutorial()) return UserData::getInstance()->getTutorialCheckPoint() <= kFoodListCheckpoint;
    return !TStoryDao::getInstance()->isFirstStoryRead(charId);
}

// Rank 1 is Indifferent, 2 and 3 are Content, 4 and 5 Pleased. Zero, negative ranks and 6 upwards
// give None, so a rank can be passed in unchecked.
SSCatView::FoodMotionType foodMotionOf(int rank) {
    using enum SSCatView::FoodMotionType;
    constexpr std::array kByRank{None, Indifferent, Content, Content, Pleased, Pleased};
    return rank > 0 && rank < std::ssize(kByRank) ? kByRank.at(static_cast<std::size_t>(rank)) : None;
}

}  // namespace

// food_ is left as it is, so that showStayFood can lay the same food out in the next home.
void CatManager::initCatInfo() {
    unscheduleAllCallbacks();
    shownCats_.clear();
    isCutin_ = false;
    isApi_ = false;
}

void CatManager::setScene(Node* scene) {
    scene_ = scene;
    scene->addChild(this, 0, "catManager");
}

bool CatManager::isCatInScreen(Id charId) const { return std::ranges::find(shownCats_, charId) != shownCats_.end(); }

SSCatNode* CatManager::findCat(Id charId) const { return probe<SSCatNode>(scene_, catName(charId)); }

void CatManager::updateCat() {
    if (!scene_) return;
    // An open popup puts the pass off: the wait timer calls back here, and the first call that
    // finds no popup stops it.
    if (UtilScene::isPopupNode(scene_)) return waitUpdateCat();
    unschedule(kWaitTimer);
    for (const Visit& visit : CatApi::getInstance()->getTCharacterList()) updateCat(visit);
}

void CatManager::waitUpdateCat() {
    schedule(kWaitTimer, 1, [this] { updateCat(); });
}

void CatManager::updateCat(const Visit& visit) {
    // A start of 0 means no visit. With an end of 400 the cat may still come at 400, but not at
    // 401.
    if (visit.start_at == 0 || serverNow() > visit.end_at || !getEmptyCatNode()) return;
    if (serverNow() >= visit.start_at || isTutorial()) return createCat(visit);

    // By then other food may have called the visit off, so the list is read again.
    const std::string key = fmt::format("CreateCat{}", visit.char_id);
    // The timer has the cat's id in its name, so several early visits can wait side by side. With
    // a start of 130 and a clock at 100, it does nothing until 130, then goes through the whole
    // list.
    schedule(key, 1, [this, key, start = visit.start_at] {
        if (serverNow() < start) return;
        unschedule(key);
        updateCat();
    });
}

Node* CatManager::getEmptyCatNode() const {
    std::vector<Node*> vacant;
    forEachNumbered(scene_, "nodeHomeCat", [&](Node* slot, int) {
        // The child that placeCat adds is what marks a slot as taken, so removing the cat node
        // frees it without further bookkeeping.
        if (slot->getChildrenCount() == 0) vacant.push_back(slot);
    });
    return vacant.empty() ? nullptr : Random::pick(vacant);
}

// A visit turned away here by a flag is not queued. It is picked up by a later updateCat, which
// reads the list afresh.
void CatManager::createCat(const Visit& visit) {
    if (isCutin_ || isApi_) return;
    if (isTutorial()) return addCat(visit);
    if (SSCatNode* cat = findCat(visit.char_id)) return cat->showMissionIcon();
    visit.is_appear == 0 ? reportAppearance(visit) : addCat(visit);
}

void CatManager::reportAppearance(const Visit& visit) {
    // A request that is sent while another is under way would be dropped.
    if (UtilScene::isLoadingAnim()) return waitUpdateCat();

    auto* api = CatApi::getInstance();
    isApi_ = true;
    // A failure lifts the flag without trying again; the next updateCat may send a new report.
    api->errorCallback = whileAlive(this, [this](auto*, bool) { isApi_ = false; });
    api->whenCompleted(scene_, [this, api, visit](Network::CatApiType answered) {
        // Answers to other kinds of request are passed over and leave isApi_ set.
        if (answered != Network::CatApiType::GardenCharacter) return;
        api->updateIsAppearCharDispDataList(visit);
        addCat(visit);
        showOrderCutin(visit.char_id);
        // This must come before updateCat, since createCat turns visits away while the flag is
        // set.
        isApi_ = false;
        updateCat();
    });
    api->setCharId(visit.char_id);
    api->sendGardenCharacter();
}

void CatManager::addCat(const Visit& visit) {
    const Id charId = visit.char_id;
    // A cat already in the garden gets its new end time and keeps its slot.
    if (SSCatNode* cat = findCat(charId)) return cat->showTimer(visit.end_at);
    Node* slot = getEmptyCatNode();
    if (!slot) return;
    if (!isCatInScreen(charId)) shownCats_.push_back(charId);

    auto* cats = TCharacterDao::getInstance();
    // A known cat keeps its stored row and takes over just the times of this visit; an unknown one
    // starts from the visit itself.
    TCharacter row = cats->isById(charId) ? cats->selectById(charId) : visit;
    row.start_at = visit.start_at;
    row.end_at = visit.end_at;
    cats->updateEntity(row);

    if (isFirstVisit(charId)) return showFirstVisitCutin(row);
    showOrderCutin(charId);
    // When showNormalCutin returns true, the cat is not placed now but by the updateCat at the end
    // of the cut-in, in a newly drawn slot. While an order cut-in is up it returns false, and the
    // cat is placed at once.
    if (isTutorial() || !showNormalCutin(charId)) placeCat(slot, visit);
}

void CatManager::placeCat(Node* slot, const Visit& visit) {
    const Id charId = visit.char_id;
    // The higher the slot, the smaller the cat. In a window 1000 high, a slot at 400 gives 0.6 and
    // a lift of 60, while one at 100 gives 0.9, which is capped at 0.8 with a lift of 80.
    const float depth = 1 - slot->getPositionY() / winSize().height;
    const float scale = depth < 0 ? kFarthestScale : std::min(depth, kNearestScale);

    auto* cat = SSCatNode::createNode();
    cat->createCat(charId, true);
    cat->setScale(scale);
    cat->setPositionY(scale * kCatLift);
    if (slot->getPositionX() <= winSize().width / 2) cat->flipCat();
    cat->playFoodMotion(foodMotionOf(MFoodCharacterFavoriteDao::getInstance()->selectById(food_.food_id, charId).rank));
    cat->showBalloon();
    cat->setCatTouchEnable(!isTutorial());
    cat->setSwallowTouches(/*letThrough=*/false);
    cat->onTap = [this](Id tapped) { tapCallback(tapped); };
    cat->onRelease = [this, cat](Id leaving) { letLeave(cat, leaving); };
    slot->addChild(cat, 0, catName(charId));
    cat->showMissionIcon();
    cat->showTimer(visit.end_at);
}

void CatManager::letLeave(Node* cat, Id charId) {
    // The timer hangs on the cat, so it goes when the cat is removed earlier. The id is erased
    // first, so isCatInScreen already says no while the node is still there.
    cat->scheduleOnce("updateCat", kLeavingSeconds, [this, charId] {
        std::erase(shownCats_, charId);
        updateCat(CatApi::getInstance()->getTCharacter(charId));
        // A visit that is due finds the cat still fading out, so the garden is looked at again once it has gone.
        if (findCat(charId)) waitUpdateCat();
    });
}

void CatManager::removeAllCat() {
    forEachNumbered(scene_, "nodeHomeCat", [](Node* slot, int) { slot->removeAllChildren(); });
}

void CatManager::showBalloon(Id charId, const std::string& text) {
    if (SSCatNode* cat = findCat(charId)) cat->showBalloon(text);
}

// Raises the flag that stops createCat. Lowering it is left to the ended callback, which must do
// so before it calls updateCat.
void CatManager::showCutin(Id charId, CutInType type, Callback<> ended) {
    isCutin_ = true;
    auto* cutin = CutinLayer::createLayer();
    cutin->setup(charId, type);
    cutin->onCutinEnd = std::move(ended);
    scene_->addChild(cutin, ZOrder::kPopup, kCutinName);
    MenuBarManager::close();
}

// The flag stays set, since the story takes the player out of the home.
void CatManager::showFirstVisitCutin(TCharacter cat) {
    PlatformUtils::getInstance()->saveCatWord(cat.char_id);
    Sound::SoundManager::getInstance()->playSE(Sound::SE_ORDER);
    showCutin(cat.char_id, CutInType::FirstVisit, [charId = cat.char_id] {
        playStoryFromHome(MStoryDao::getInstance()->selectByCharIdLimit1(charId).story_id);
    });

    // The row is a copy, so the change counts once updateEntity has stored it.
    cat.is_new = 0;
    TCharacterDao::getInstance()->updateEntity(cat);
    TCostume costume;
    costume.costume_id = cat.costume_id;
    TCostumeDao::getInstance()->updateEntity(costume);
}

void CatManager::showOrderCutin(Id charId) {
    if (!scene_ || isTutorial() || isCutin_) return;
    // Reading the order also clears it, so one order is announced once at most. The checks above
    // come first, because a return there leaves the order for a later call.
    if (std::exchange(Network::Backyard::getInstance()->orderMissionId, 0) == 0) return;
    if (probe(scene_, kCutinName)) return;
    showCutin(charId, CutInType::Order, [this, charId] {
        isCutin_ = false;
        // Before the cats are placed, or this one would greet right after its order.
        PlatformUtils::getInstance()->saveCatWord(charId);
        updateCat();
        showInitNaviOrder();
    });
}

bool CatManager::showNormalCutin(Id charId) {
    if (isCutin_ || PlatformUtils::getInstance()->isCatWord(charId)) return false;
    // Noted before the cut-in is shown, so that the updateCat at its end gets false here and
    // places the cat instead of greeting again.
    PlatformUtils::getInstance()->saveCatWord(charId);
    showCutin(charId, CutInType::Visit, [this] {
        isCutin_ = false;
        updateCat();
    });
    return true;
}

void CatManager::showInitNaviOrder() { showGuideOnce(NaviType::Order, scene_); }

void CatManager::showStayFood() {
    if (food_.food_id > 0) setFood(food_);
}

void CatManager::setFood(const MFood& food) {
    // Set before the nodes are looked up, because placeCat chooses the cat's reaction by this food
    // even when there is no mat.
    food_ = food;
    Node* area = find(scene_, "nodeFeeding");
    Node* mat = find(area, "nodeFeedingFood");
    if (!mat) return;
    area->setVisible(true);
    mat->removeChildByName("homeFood");

    auto* dish = createDish(food, ThumbSize::Medium);
    mat->addChild(dish, 0, "homeFood");

    // Started before the meal, because startMeal updates the bar at once and that may have to stop
    // this timer.
    area->schedule(kFoodTimer, 1, [this] { updateFoodBar(); });
    CatApi::getInstance()->getUseFood() ? playFoodUseEffect(dish) : startMeal();
}

void CatManager::playFoodUseEffect(Node* dish) {
    // Cleared so that the effect plays once for a use; a later setFood goes straight to startMeal.
    CatApi::getInstance()->setUseFood(false);
    UtilScene::setVisibleNode(scene_, "imgGage", false);
    Node* effect = UtilScene::loadCSB(kFoodEffectFile);
    dish->addChild(effect);
    playThen(effect, kFoodEffectFile, "use", [effect] { effect->removeFromParent(); });
    ButtonTouchHandler::bounce(dish);
    startMeal();
}

void CatManager::startMeal() {
    UtilScene::setVisibleNode(scene_, "imgGage", true);
    updateFoodBar();
    updateCat();
}

void CatManager::updateFoodBar() {
    Node* area = find(scene_, "nodeFeeding");
    auto* bar = find<LoadingBar>(area, "loadingBarFood");
    if (!bar) return;
    // use_start_st is the moment the food runs out. With use_start_at 1000, use_start_st 1600 and
    // a clock at 1450, 150 of 600 seconds are left, so the bar stands at 25 and the text reads
    // 2:30.
    const std::int64_t left = food_.use_start_st - UtilTool::getTimestampSeconds();
    if (left <= 0) {
        area->unschedule(kFoodTimer);
        area->setVisible(false);
        // An id of 0 keeps showStayFood from laying the finished food out again.
        food_.food_id = 0;
        return;
    }
    // Taking the larger value keeps the bar at 100 or below when the clock is behind use_start_at,
    // and the divisor above zero.
    const std::int64_t whole = std::max(food_.use_start_st - food_.use_start_at, left);
    bar->setPercent(100 * static_cast<float>(left) / static_cast<float>(whole));
    UtilScene::setText(area, "txtFoodTime", isTutorial() ? "99:99" : fmt::format("{}:{:02}", left / 60, left % 60));
}

}  // namespace Scenes
