/*
 * Draws items on a ring in perspective and turns it by drag or by command. All movement ends in
 * `updateTableAngle`, which stores the ring's angle and places each item by that angle plus its
 * own. A touch drives `scrolling_`; on release the ring glides to a whole step, and `glide` runs
 * each frame until it is there. `dragging_` lasts from the first real movement to the end of that
 * glide, and so separates drags from taps. Add the items first, then call `relocate`.
 */
#include "framework/widgets/CircleNode.h"

#include <algorithm>
#include <numbers>

#include "audio/SoundIds.h"
#include "audio/SoundManager.h"

using namespace engine;

namespace {

constexpr float kRadius = 30;
constexpr float kHeightFactor = 50;
constexpr float kCameraDistance = 2000;
constexpr float kBaseWidth = 320;
constexpr float kShadeDistance = 1100;

constexpr float kSteadySeconds = 0.1f;
constexpr float kBrakingSeconds = 0.2f;
constexpr float kLongTapSeconds = 0.5f;
constexpr const char* kGlideKey = "autoRotating";
constexpr const char* kLongTapKey = "invokeLongTap";

void place(CirCleObjNode& item, float angle, float viewScale) {
    // Depth runs from 4 * 30 - 30 = 90 at the front (angle 0) to -150 at the back. The scale
    // follows as 2000 / 1910 = 1.05 and 2000 / 2150 = 0.93, and the rounded depth as z order keeps
    // nearer items on top.
    const float depth = 4 * kRadius * std::cos(angle) - kRadius;
    const float distance = kCameraDistance - depth;
    const float brightness = kShadeDistance / (kShadeDistance - depth);
    item.setPosition(Vec2{kCameraDistance * kRadius * std::sin(angle), -kHeightFactor * depth} * viewScale / distance);
    item.setScale(kCameraDistance / distance);
    item.setLocalZOrder(static_cast<int>(std::lround(depth)));
    // At the front this is negative, about -0.19, which `updateShade` clamps to full brightness.
    // At the back it is about 0.23, a grey of 197.
    item.getBodyObject()->updateShade(1 - brightness * brightness);
}

}  // namespace

CirCleShadeNode* CirCleShadeNode::create(Node* body) {
    auto* node = engine::create<CirCleShadeNode>();
    node->setBodyObject(body);
    return node;
}

void CirCleShadeNode::setBodyObject(Node* body) {
    if (body_) body_->removeFromParent();
    body_ = body;
    addChild(body, 1);
}

void CirCleShadeNode::updateShade(float shade) {
    const auto grey = static_cast<std::uint8_t>(std::lround((1 - std::clamp(shade, 0.0f, 1.0f)) * 255));
    if (body_) body_->setColor({grey, grey, grey});
}

void CirCleObjNode::setBodyObject(CirCleShadeNode* body) {
    if (body_) body_->removeFromParent();
    body_ = body;
    addChild(body);
}

CircleNode::CircleNode() {
    // Turns a sideways drag into radians: at a view scale of 1, a drag of 30 is one radian; at 2
    // it takes 60.
    scrolling_.calcDependentValue = [this](Vec2 from, Vec2 to) { return (to.x - from.x) / (kRadius * viewScale_); };

    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch) {
        if (customTouch.onBegan) return customTouch.onBegan(touch);
        // A ring that may not move still claims the touch.
        return !moveEnable_ || touchBegan(touch);
    };
    listener->onMoved = [this](const Touch& touch) {
        if (customTouch.onMoved) return customTouch.onMoved(touch);
        if (moveEnable_) touchMoved(touch);
    };
    listener->onEnded = [this](const Touch& touch) {
        if (customTouch.onEnded) return customTouch.onEnded(touch);
        if (moveEnable_) touchEndedFunc();
    };
    listener->onCancelled = [this](const Touch& touch) { customTouch.onCancelled(touch); };
}

void CircleNode::onEnter() {
    Layer::onEnter();
    // A drag cut short by leaving the scene would otherwise suppress the next long tap and
    // `scrollStartCallback`.
    dragging_ = false;
}

int CircleNode::addTurningNode(CirCleShadeNode* body) {
    auto* item = create<CirCleObjNode>();
    item->setBodyObject(body);
    items_.emplace_back(item);
    addChild(item);
    return static_cast<int>(items_.size()) - 1;
}

void CircleNode::relocate() {
    // The step depends on the number of items, so adding one later makes the old angles wrong
    // until this runs again.
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->angle = static_cast<float>(i) * getUnitAngle();
    updateTableAngle(angle_);
}

void CircleNode::setViewSize(Size size) {
    // Scales the positions only; the items keep their size. A width of 640 gives 2.
    viewScale_ = size.width / kBaseWidth;
    updateTableAngle(angle_);
}

void CircleNode::updateTableAngle(float angle) {
    angle_ = angle;
    for (CirCleObjNode* item : items_) {
        if (item->getBodyObject()) place(*item, angle + item->angle, viewScale_);
    }
}

float CircleNode::getUnitAngle() const {
    // At least 1, so that an empty ring does not divide by zero.
    return 2 * std::numbers::pi_v<float> / static_cast<float>(std::max<std::size_t>(items_.size(), 1));
}

int CircleNode::getCurrentIndex() const {
    if (items_.empty()) return 0;
    const int count = static_cast<int>(items_.size());
    const int steps = -static_cast<int>(std::lround(angle_ / getUnitAngle()));
    // Turning forward brings lower indexes to the front, hence the minus above. With five items
    // and an angle of two steps, -2 % 5 is -2, and adding 5 gives item 3. The last remainder
    // handles sums of 5 or more.
    return (steps % count + count) % count;
}

void CircleNode::autoRotating(int index) {
    // While movement is disabled this is ignored, unless a drag or its glide is still under way.
    if (moveEnable_ || dragging_) startAutoRotation(static_cast<float>(-index) * getUnitAngle());
}

void CircleNode::startAutoRotation(float targetAngle) {
    scrolling_.startConstantScroll(angle_, targetAngle, kSteadySeconds, kBrakingSeconds);
    scheduleEachFrame(kGlideKey, [this](float) { glide(); });
}

void CircleNode::glide() {
    scrolling_.handleTimer();
    updateTableAngle(scrolling_.getValue());
    if (scrolling_.isGliding()) return;
    // Stops before the callback, which may start a new rotation under the same key; the other
    // order would cancel it.
    unschedule(kGlideKey);
    rotationEndCallback(this);
    dragging_ = false;
}

bool CircleNode::touchBegan(const Touch& touch) {
    scrolling_.handleTouchBegan(touch.location, angle_);
    unschedule(kGlideKey);
    // A touch that catches the glide after a drag still belongs to that drag, and starts no long
    // tap.
    if (!dragging_) scheduleOnce(kLongTapKey, kLongTapSeconds, [this] { longTapCallback(this); });
    return true;
}

void CircleNode::touchMoved(const Touch& touch) {
    scrolling_.handleTouchMoved(touch.location);
    updateTableAngle(scrolling_.getValue());
    Sound::SoundManager::getInstance()->playSE(Sound::SE_SCROLL);
    // The rest runs once for each drag, at its first real movement, which also rules out a long
    // tap.
    if (dragging_ || !scrolling_.isMoving()) return;
    scrollStartCallback(this);
    dragging_ = true;
    unschedule(kLongTapKey);
}

void CircleNode::touchEndedFunc() {
    scrolling_.handleTouchEnded();
    unschedule(kLongTapKey);
    const float steps = angle_ / getUnitAngle();
    const int direction = scrolling_.getLastDirection();
    if (direction != 0)
        return startAutoRotation((direction > 0 ? std::ceil(steps) : std::floor(steps)) * getUnitAngle());

    const float nearest = std::round(steps) * getUnitAngle();
    // Without a direction the nearest step wins. A drag still glides there, so that
    // `rotationEndCallback` follows; a tap snaps at once.
    if (dragging_) return startAutoRotation(nearest);
    updateTableAngle(nearest);
    tapCallback(this);
}
