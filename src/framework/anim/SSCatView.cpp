/*
 * Builds a cat from a skeleton whose cells are filled with pictures, then keeps it moving and
 * answering touches. createCat loads the skeleton, puts on the coat and clothes, starts the
 * fade-in and adds the touch button. After that, timers on the owner node drive the motions: a fed
 * cat picks one, rests and picks again, walking about the place where createCat found it. Balloon,
 * order icon and button are children of the owner and so travel with the cat. Facing is read from
 * the player's flip, which also decides the balloon's side.
 */
#include "framework/anim/SSCatView.h"

#include "audio/SoundManager.h"
#include "data/player/TEquip.h"
#include "engine/base/Random.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/Actions.h"

namespace Scenes {

using Define::EquipType;

namespace {

using AnimType = SSCatView::AnimType;

/// In the order of AnimType; "{}" is the cat's id.
constexpr const char* kCatAnimations[] = {"all/walk",      "all/wait",        "{}/a",          "{}/b",
                                          "all/osawari_1", "all/osawari_1_2", "all/osawari_2", "all/osawari_2_2",
                                          "all/osawari_3", "all/osawari_3_2", "movie/m1",      "movie/m2",
                                          "movie/m3",      "all_2/nobi",      "all_2/akubi"};
// Each name serves twice: as the cell in the skeleton and as the picture's file name in the cat's
// own folder.
constexpr const char* kCoatCells[] = {"body", "face_1", "face_2", "face_3", "face_4", "face_6",
                                      "head", "l_arm",  "l_leg",  "r_arm",  "r_leg",  "tail"};

/// A cell that clothes fill, and how the name of its picture ends.
struct Overlay {
    EquipType type;
    const char* cell;
    const char* ending;
};
// One piece of clothing can fill several cells: Body needs a picture each for the trunk and both
// arms. With group 4 and equipment 12, eq_r_arm gets the file 4_T_12_2.png, where T is the number
// of the type.
constexpr Overlay kOverlays[] = {{EquipType::Hand, "eq_hand", ""},
                                 {EquipType::Body, "eq_body", "_3"},
                                 {EquipType::Body, "eq_r_arm", "_2"},
                                 {EquipType::Body, "eq_l_arm", "_1"},
                                 {EquipType::Head, "eq_head", ""}};
constexpr auto kBlankImage = "Img/Common/default.png";

/// The motions of a fed cat, by how much it liked the food: the more, the more motions.
constexpr AnimType kIndifferentMotions[] = {AnimType::Walk, AnimType::Yawn};
constexpr AnimType kContentMotions[] = {AnimType::Walk, AnimType::Stretch, AnimType::Yawn, AnimType::OwnA};
constexpr AnimType kPleasedMotions[] = {AnimType::Walk, AnimType::Stretch, AnimType::Yawn, AnimType::OwnA,
                                        AnimType::OwnB};
constexpr std::span<const AnimType> kFoodMotions[] = {
    {}, kIndifferentMotions, kContentMotions, kPleasedMotions, kPleasedMotions, kPleasedMotions};
constexpr float kRestSeconds = 3;
constexpr float kMotionDelay = 0.1f;

constexpr float kWalkSpeed = 30;
constexpr float kRoamingRange = 50;
constexpr float kWindowMargin = 100;

constexpr int kOpaque = 255;
// From 0 to 255 in steps of 30 takes nine ticks, the last one cut short, so a fade lasts about
// 0.45 seconds.
constexpr int kFadeStep = 30;
constexpr float kFadeInterval = 0.05f;
constexpr float kLongestWaitForPictures = 1;
constexpr Color kGray{123, 123, 123};

constexpr float kLongPressSeconds = 10;
constexpr float kTapSlop = 20;

constexpr auto kBalloonName = "catBalloon";
constexpr float kBalloonShiftFacingRight = 100;
constexpr float kBalloonMargin = 8;
/// How far a balloon may slide along its tail, which stays over the cat.
constexpr float kMostBalloonSlide = 110;
constexpr auto kOrderIconName = "iconOrderFukidasi";
constexpr Vec2 kOrderIconPosition{-120, 110};

/// A cat at the window's edge keeps what it says in view: the balloon slides in, and its tail stays where it was.
void slideIntoWindow(Node* balloon) {
    Node* holder = balloon->getChildByName("nodeBalloon");
    Node* panel = holder ? holder->getChildByName("imgBalloon") : nullptr;
    if (!panel) return;
    // The holder's own scale plays as the balloon opens, so it is left out.
    const Vec2 local = holder->getPosition() + panel->getPosition();
    const float centre = balloon->convertToWorldSpace(local).x;
    // Mapping a second point one unit further right measures the scale of the balloon and all its
    // ancestors together, so the balloon must already be attached and placed.
    const float scale = balloon->convertToWorldSpace(local + Vec2{1, 0}).x - centre;
    if (scale <= 0) return;
    const float half = panel->getContentSize().width / 2 * scale;
    const float left = centre - half - kBalloonMargin;
    const float right = centre + half + kBalloonMargin - winSize().width;
    // The left edge wins when both sides stick out. With scale 0.5, centre 100 and a panel 400
    // wide, half is 100 and left is -8, so the shift is 8 in the window and the slide 16 in the
    // panel's own space.
    const float shift = left < 0 ? -left : right > 0 ? -right : 0;
    const float slide = std::clamp(shift / scale, -kMostBalloonSlide, kMostBalloonSlide);
    panel->setPositionX(panel->getPositionX() + slide);
    for (const char* tail : {"imgTail", "imgTail2"}) {
        // The tails are children of the panel and have moved with it, so the same slide is taken
        // off again.
        if (Node* image = panel->getChildByName(tail)) image->setPositionX(image->getPositionX() - slide);
    }
}

}  // namespace

void SSCatView::initView() {
    // animEndCallback is looked up when the animation ends, not here, so it can be set or changed
    // later.
    playEndCallback = [this](PartPlayer*) { animEndCallback(); };
}

// The owner must be in its place before the call, because its x becomes the home that strolls stay
// near. The balloon position is calculated before createClickNode, which sizes the button from it.
void SSCatView::createCat(bool dressed) {
    loadSsbp("Anim/cat/cat.ssbp", "cat", "all/wait");
    setCharParts();
    fadeIn();
    homeX_ = owner()->getPositionX();
    if (dressed) setEquip();
    getModel()->calcBalloonPosition(*getPlayer());
    createClickNode();
}

void SSCatView::setCharParts() {
    for (const char* cell : kCoatCells) {
        changeImage(fmt::format("Anim/cat_parts/{}/{}.png", getModel()->getCatId(), cell), cell);
    }
}

void SSCatView::fadeIn() {
    PartPlayer* player = getPlayer();
    alpha_ = 0;
    player->setOpacity(alpha_);
    player->setVisible(false);
    // Where frames are presented, the cat stays hidden until its pictures have been decoded and uploaded in the
    // background, so that it does not stall the frame in which it first shows.
    player->schedule(
        "FadeIn", kFadeInterval,
        whileAlive([this, player, pictures = std::optional<std::vector<RefPtr<Texture>>>(), waited = 0.f]() mutable {
            if (alpha_ == 0) {
                // The pictures are collected on the first tick rather than when the timer is set
                // up, so the clothes that createCat puts on after fadeIn are among them. The
                // optional keeps this to a single request.
                if (!pictures) pictures = Gpu::loadPicturesOf(*player);
                // Waiting time adds up only on ticks where something is not ready. After about a
                // second the fade starts regardless, so a slow picture cannot keep the cat hidden
                // for good.
                if (!Gpu::areReady(*pictures) && (waited += kFadeInterval) < kLongestWaitForPictures) {
                    return;
                }
            }
            alpha_ = std::min(alpha_ + kFadeStep, kOpaque);
            if (alpha_ > kFadeStep) player->setVisible(true);
            if (alpha_ == kOpaque) player->unschedule("FadeIn");
            player->setOpacity(alpha_);
        }));
}

// Fades from full opacity to 0, and then the owner takes itself out of the scene, so the caller
// has nothing left to remove.
void SSCatView::releaseCat() {
    PartPlayer* player = getPlayer();
    if (!player) return;
    alpha_ = kOpaque;
    player->schedule("FadeOut", kFadeInterval, whileAlive([this, player] {
                         alpha_ = std::max(alpha_ - kFadeStep, 0);
                         player->setOpacity(alpha_);
                         if (alpha_ > 0) return;
                         player->unschedule("FadeOut");
                         owner()->removeFromParent();
                     }));
}

void SSCatView::setEquip() {
    const auto* cats = DataBase::TCharacterDao::getInstance();
    // A cat without a row in the table keeps whatever its clothing cells show now.
    if (!cats->isById(getModel()->getCatId())) return;
    const auto cat = cats->selectById(getModel()->getCatId());
    for (const auto& [type, serialId] : {std::pair{EquipType::Head, cat.equip_head},
                                         {EquipType::Hand, cat.equip_weapon},
                                         {EquipType::Body, cat.equip_body}}) {
        const auto master = DataBase::TEquipDao::getInstance()->selectJoinMasterById(serialId).first;
        setEquip(type, master.equip_id, master.group_id);
    }
}

void SSCatView::setEquip(EquipType type, Id equipId, Id groupId) {
    for (const Overlay& overlay : kOverlays) {
        if (overlay.type != type) continue;
        // An id of 0 or less means that nothing is worn. The blank picture then overwrites the
        // cell, or the previous garment would stay on.
        changeImage(equipId <= 0 ? kBlankImage
                                 : fmt::format("Anim/equip/{}_{}_{}{}.png", groupId, static_cast<int>(type), equipId,
                                               overlay.ending),
                    overlay.cell);
    }
}

void SSCatView::resetEquip() {
    for (const Overlay& overlay : kOverlays) changeImage(kBlankImage, overlay.cell);
}

void SSCatView::playAnim(AnimType type, bool loop) {
    owner()->scheduleOnce("playAnim", kMotionDelay, [this, type, loop] {
        // AnimType counts from 1 and the table from 0. OwnA is 3, which gives index 2 and the
        // pattern "{}/a", so cat 12 plays "12/a". Patterns without braces ignore the id.
        const int index = static_cast<int>(type) - static_cast<int>(AnimType::Walk);
        if (index < 0 || index >= std::ssize(kCatAnimations)) return;
        playAnimation(fmt::format(fmt::runtime(kCatAnimations[index]), getModel()->getCatId()), loop);
    });
}

// None gives an empty list, and so does a value beyond the table; a negative one turns into a huge
// unsigned number and fails the same check. The spans point to constants, so they can be kept.
std::span<const SSCatView::AnimType> SSCatView::getFoodMotions(FoodMotionType type) {
    const auto liking = static_cast<std::size_t>(type);
    return liking < std::size(kFoodMotions) ? kFoodMotions[liking] : std::span<const AnimType>();
}

// Starts the chain of motions after 2 to 6 seconds. Passing None empties the list, which ends a
// running chain at its next pick.
void SSCatView::playFoodMotion(FoodMotionType type) {
    foodMotions_ = getFoodMotions(type);
    restartFoodMotion(static_cast<float>(Random::between(2, 6)));
}

void SSCatView::restartFoodMotion(float delay) {
    owner()->scheduleOnce("anim", delay, [this] { pickFoodMotion(); });
}

void SSCatView::pickFoodMotion() {
    if (foodMotions_.empty()) return;
    const AnimType motion = Random::pick(foodMotions_);
    if (motion == AnimType::Walk) {
        // A walk lasts 3.0 to 4.9 seconds. Its animation loops, so the next pick is timed instead
        // of waiting for an end: a walk of 4.2 seconds is followed by a pick after 7.2.
        const float seconds = static_cast<float>(Random::between(30, 49)) / 10;
        changeMotion(seconds);
        return restartFoodMotion(seconds + kRestSeconds);
    }
    playAnim(motion, false);
    // Takes the place of the callback from initView, so it has to pass the end on to
    // animEndCallback itself.
    playEndCallback = [this](PartPlayer*) {
        restartFoodMotion(kRestSeconds);
        changeMotionWait();
        animEndCallback();
    };
}

// All x values but the window's width are in the parent's space. With home 0, the parent at 320, a
// window of 640 and 4 seconds, the edges are -220 and 220. A cat at 0 that prefers right goes to
// 120; from there it is over 50 away from home and must turn back to 0.
SSCatView::Stroll SSCatView::planStroll(float x, float homeX, float parentX, float windowWidth, float seconds,
                                        bool preferRight) {
    const float leftEdge = kWindowMargin - parentX;
    const float rightEdge = windowWidth - kWindowMargin - parentX;
    // The edge takes part so that a home outside the window does not trap the cat. With home -300
    // and the edge at -220, a cat standing on the edge would otherwise be sent left each time and
    // never leave it.
    const bool tooFarRight = x > std::max(homeX + kRoamingRange, leftEdge);
    const bool tooFarLeft = x < std::min(homeX - kRoamingRange, rightEdge);
    const bool right = tooFarLeft || (!tooFarRight && preferRight);
    // std::clamp needs the left edge not to exceed the right one, so the window has to be at least
    // 200 wide.
    return {right, std::clamp(x + (right ? kWalkSpeed : -kWalkSpeed) * seconds, leftEdge, rightEdge)};
}

void SSCatView::changeMotion(float seconds) {
    Node* cat = owner();
    const float parentX = cat->getParent() ? cat->getParent()->getPositionX() : 0;
    const Stroll stroll =
        planStroll(cat->getPositionX(), homeX_, parentX, winSize().width, seconds, Random::between(0, 1) == 1);
    if (stroll.right != isFacingRight()) flipCat();
    // The duration stays the same when planStroll has cut the way short at an edge, so the cat
    // then covers less ground in the same time.
    cat->runAction(act::sequence(
        {act::moveTo(seconds, {stroll.toX, cat->getPositionY()}), act::call([this] { changeMotionWait(); })}));
    playAnim(AnimType::Walk, true);
}

void SSCatView::flipCat() {
    if (getPlayer()) getPlayer()->setFlippedX(!isFacingRight());
}

void SSCatView::setGrayout(bool gray) {
    if (getPlayer()) getPlayer()->setColor(gray ? kGray : kWhite);
}

void SSCatView::showBalloon(const std::string& text) {
    // Removing the old balloon first means that a new text replaces the one on show.
    owner()->removeChildByName(kBalloonName);
    Node* balloon = UtilScene::loadCSB(csbFilenameBallon);
    if (!balloon) return;
    UtilScene::setText(balloon, "txtMsg", text);
    // The layout has a tail for each direction; the one that does not suit the cat's facing is
    // hidden.
    UtilScene::setVisibleNode(balloon, isFacingRight() ? "imgTail" : "imgTail2", false);

    const Vec2 offset = getModel()->getBalloonVec();
    balloon->setPosition({(isFacingRight() ? kBalloonShiftFacingRight : 0) - offset.x, offset.y});
    // Undoes the owner's scale, so that text is equally large on small and big cats. A scale of 0
    // has no inverse and is skipped.
    if (owner()->getScale() != 0) balloon->setScale(1 / owner()->getScale());
    playThen(balloon, csbFilenameBallon, "fadein",
             [balloon] { UtilScene::playAnimationName(balloon, csbFilenameBallon, "idle", true); });
    owner()->addChild(balloon, 0, kBalloonName);
    // Comes after addChild because it measures in window space, which depends on the parents.
    slideIntoWindow(balloon);
}

// The balloon stays a child until "fadeout" has played, and only then is removed.
void SSCatView::closeBalloon() {
    Node* balloon = owner()->getChildByName(kBalloonName);
    if (balloon) playThen(balloon, csbFilenameBallon, "fadeout", [balloon] { balloon->removeFromParent(); });
}

// Can be called whenever the orders change: the icon is loaded at the first open order and
// afterwards only shown or hidden.
void SSCatView::showMissionIcon() {
    const bool shown = getModel()->hasOpenOrder();
    Node* icon = owner()->getChildByName(kOrderIconName);
    if (shown && !icon && (icon = UtilScene::loadCSB(csbFilenameOrderIcon))) {
        icon->setPosition(kOrderIconPosition);
        owner()->addChild(icon, 0, kOrderIconName);
        UtilScene::playAnimationName(icon, csbFilenameOrderIcon, "stay", true);
    }
    if (icon) icon->setVisible(shown);
}

void SSCatView::createClickNode() {
    if (button_) button_->removeFromParent();
    const Vec2 reach = getModel()->getBalloonVec();
    button_ = createBlankButton({2 * reach.x, 2 * reach.y});
    // Touches are off until setCatTouchEnable turns them on.
    button_->setEnabled(false);
    button_->addTouchEventListener(whileAlive([this](Widget*, TouchEventType type) { onTouch(type); }));
    owner()->addChild(button_, 0, "btnClick");
}

void SSCatView::onTouch(TouchEventType type) {
    constexpr auto kHoldKey = "LongPressClicked";
    // Moves must leave before the flag is cleared below. Otherwise a finger that slides after a
    // long press would make its release count as a tap.
    if (type == TouchEventType::Moved) return;
    // Reading and clearing in one step lets a long press suppress the tap of its own release and
    // no later one.
    const bool wasLongPress = std::exchange(longPressFired_, false);
    if (type == TouchEventType::Began) {
        return button_->scheduleOnce(kHoldKey, kLongPressSeconds, whileAlive([this] {
                                         longPressFired_ = true;
                                         longPressCallback();
                                     }));
    }
    // A release or cancel before ten seconds stops the pending long press.
    button_->unschedule(kHoldKey);
    const float moved = button_->getTouchBeganPosition().distance(button_->getTouchEndPosition());
    if (type == TouchEventType::Cancelled || moved >= kTapSlop) return;
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
    if (!wasLongPress) tapCallback();
}

void SSCatView::setCatTouchEnable(bool enabled) {
    if (button_) button_->setEnabled(enabled);
}

// The parameter is the reverse of the name: true lets touches pass on to what lies beneath.
void SSCatView::setSwallowTouches(bool letThrough) {
    if (button_) button_->setSwallowTouches(!letThrough);
}

}  // namespace Scenes
