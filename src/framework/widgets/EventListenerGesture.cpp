/*
 * Sorts one touch at a time into a tap, a long tap or a swipe. `begin` makes the state `Undecided`
 * and starts a timer; then either the timer turns it into a long tap or `move` turns it into a
 * swipe. A touch still undecided at its end is a tap. `reset` stops the timer and returns to
 * `Idle`, and a cancelled touch goes there without any callback.
 */
#include "framework/widgets/EventListenerGesture.h"

#include "engine/base/Clock.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

constexpr const char* kTimerKey = "updateInTouch";
constexpr float kTimerInterval = 0.05f;

}  // namespace

EventListenerGesture::~EventListenerGesture() { reset(); }

void EventListenerGesture::listenOn(Node& node) {
    // The four handlers share ownership, which keeps the listener alive as long as the node holds
    // them.
    const RefPtr<EventListenerGesture> self = this;
    node.addTouchListener({.onBegan = [self](const Touch& touch) { return self->begin(touch); },
                           .onMoved = [self](const Touch& touch) { self->move(touch); },
                           .onEnded = [self](const Touch& touch) { self->end(touch); },
                           .onCancelled = [self](const Touch&) { self->reset(); }});
}

EventListenerGesture* EventListenerGesture::clone() const {
    EventListenerGesture* copy = repeatsSwipes_ ? EventListenerGestureEx::create() : create();
    copy->onTap = onTap;
    copy->onLongTap = onLongTap;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapSeconds_ = longTapSeconds_;
    copy->swipeDistance_ = swipeDistance_;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(float seconds) {
    if (seconds > 0) longTapSeconds_ = seconds;
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
    if (distance > 0) swipeDistance_ = distance;
}

bool EventListenerGesture::begin(const Touch& touch) {
    // A second finger is refused until the first has ended.
    if (state_ != State::Idle) return false;
    state_ = State::Undecided;
    startTime_ = Clock::preciseNow();
    start_ = current_ = touch.location;
    Scheduler::getInstance()->schedule(this, kTimerKey, kTimerInterval, [this] { updateInTouch(); });
    return true;
}

// A timer is needed because a resting finger sends no moves. The long tap is reported at the first
// tick past the threshold.
void EventListenerGesture::updateInTouch() {
    if (state_ != State::Undecided || Clock::preciseNow() - startTime_ <= longTapSeconds_) return;
    state_ = State::LongTap;
    onLongTap(current_);
}

void EventListenerGesture::move(const Touch& touch) {
    // With repeated swipes a long tap can still turn into a swipe, and then `onLongTapEnded` does
    // not run.
    if (state_ != State::Undecided && !repeatsSwipes_) return;
    current_ = touch.location;
    // Fractions are dropped before the strict comparison: with a distance of 10, a way of 10.9 is
    // no swipe yet, but 11 is.
    const Vec2 way{std::trunc(current_.x - start_.x), std::trunc(current_.y - start_.y)};
    if (std::max(std::abs(way.x), std::abs(way.y)) <= swipeDistance_) return;

    state_ = State::Swipe;
    // The next swipe is measured from here. One move of 25 therefore reports a single swipe, not
    // two.
    start_ = current_;
    if (std::abs(way.x) >= std::abs(way.y)) return onSwipe(way.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left);
    onSwipe(way.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down);
}

void EventListenerGesture::end(const Touch& touch) {
    const State state = state_;
    // Reset comes first, so that the callbacks find the listener idle.
    reset();
    if (state == State::Undecided) onTap(touch.delta());
    if (state == State::LongTap) onLongTapEnded(touch.delta());
}

void EventListenerGesture::reset() {
    if (std::exchange(state_, State::Idle) != State::Idle) Scheduler::getInstance()->unschedule(this, kTimerKey);
}
