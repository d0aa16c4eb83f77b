/*
 * Moves an inner container under a clipped view. Touches on the view and on its descendants meet
 * in `track`, which drags the container and on release hands it to `scrollTo`. Jumps, drags and
 * scrolls all go through `moveContainer`, which also records how much is hidden above the view, so
 * that a later resize can keep the top in place. `unsettled_` is set by a drag or scroll and
 * cleared by a jump or an arrival; it tells a release whether there is anything left to settle.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 12;
constexpr float kOverscrollShare = 0.4f;
/// A glide covers what the finger would have in this time.
constexpr float kGlideReach = 0.25f;
// The glide averages half the finger's speed, and easing out makes it start faster than that
// average.
constexpr float kGlideSeconds = 2 * kGlideReach;
/// A finger that has rested this long throws nothing.
constexpr double kRestSeconds = 0.1;
constexpr float kBarMargin = 12;
constexpr float kShortestBar = 32;
constexpr Color kBarColor{170, 170, 170};

double now() { return Director::getInstance()->getTotalTime(); }

}  // namespace

/// Tells its view of children that leave, since a child may remove itself.
class ScrollView::Container : public Node {
public:
    void removeChild(Node* child, bool cleanup) override {
        // The view hears of it before the removal, while the child is still there to be touched.
        if (auto* view = static_cast<ScrollView*>(getParent()); view && child) view->onChildLeaving(child);
        Node::removeChild(child, cleanup);
    }

    void removeAllChildren() override {
        if (auto* view = static_cast<ScrollView*>(getParent())) view->onChildLeaving(nullptr);
        Node::removeAllChildren();
    }
};

ScrollView::ScrollView() : inner_(create<Container>()), bar_(create<Picture>()) {
    // The view's own parts are added as protected children, because `attachChild` sends ordinary
    // ones into the container.
    addProtectedChild(inner_);
    addProtectedChild(bar_, 2);
    bar_->setSlicing({Slicing::Thirds});
    bar_->setColor(kBarColor);
    bar_->setVisible(false);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    placeBar();
}

void ScrollView::setInnerContainerSize(Size size) {
    // Kept as asked, before it is raised to the view's size, so that `onResized` can apply it
    // afresh.
    wantedInnerSize_ = size;
    const Size view = getContentSize();
    const Size inner{std::max(size.width, view.width), std::max(size.height, view.height)};
    // With a view of 100 and 50 hidden above, growing from 250 to 300 moves y from -100 to -150:
    // the new length appears at the bottom.
    const Vec2 position{inner_->getPositionX(), view.height + hiddenAbove_ - inner.height};
    // Jumping would stop a running scroll, so a layout that changes nothing must not reach it.
    if (inner == inner_->getContentSize() && position == inner_->getPosition()) return placeBar();
    inner_->setContentSize(inner);
    jumpTo(position);
}

void ScrollView::jumpTo(Vec2 position) {
    inner_->stopAllActions();
    unsettled_ = false;
    const Vec2 before = inner_->getPosition();
    moveContainer(clamped(position));
    // Shifts the drag's origin along with the container, or the finger's next move would undo the
    // jump.
    if (drag_) drag_->containerStart += inner_->getPosition() - before;
}

void ScrollView::scrollTo(Vec2 position, float seconds) {
    const Vec2 from = inner_->getPosition();
    const Vec2 to = clamped(position);
    // The last step uses the target itself, free of rounding from the mix.
    const auto glide = [this, from, to](float t) { moveContainer(t == 1 ? to : mix(from, to, t)); };
    const auto arrive = [this] {
        unsettled_ = false;
        onScrollEnded();
    };
    unsettled_ = true;
    // A scroll cut short never arrives, so `unsettled_` stays set until another movement settles
    // it.
    inner_->stopAllActions();
    inner_->runAction(act::sequence({act::tween(seconds, glide, Ease::Out), act::call(whileAlive(this, arrive))}));
}

void ScrollView::setScrollBarWidth(float width, float inset) {
    barWidth_ = width;
    barInset_ = inset;
    placeBar();
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Parts such as the background's colour layer belong to the view itself and take the other
    // branch.
    if (child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::onResized() {
    Layout::onResized();
    setInnerContainerSize(wantedInnerSize_);
}

void ScrollView::onTouch(TouchEventType type, const Touch& touch) { track(type, touch); }

bool ScrollView::onDescendantTouch(Widget& /*sender*/, TouchEventType type, const Touch& touch) {
    if (isTouchEnabled()) track(type, touch);
    return isDragging();
}

Rect ScrollView::limits() const {
    const Size view = getContentSize();
    const Size hidden{getInnerContainerSize().width - view.width, getInnerContainerSize().height - view.height};
    // A view of 100 over a container of 250 gives -150 to 0.
    return {{-hidden.width, -hidden.height}, hidden};
}

// Every widget that claims the finger reports it, so hearing the same event twice must change nothing.
void ScrollView::track(TouchEventType type, const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    if (type == TouchEventType::Began) {
        inner_->stopAllActions();
        // A new finger takes the drag over, and the former one's events then fail the comparison
        // of ids.
        drag_ = Drag{touch.id, point, inner_->getPosition(), point, now(), {}, false};
    } else if (drag_ && drag_->finger == touch.id) {
        type == TouchEventType::Moved ? dragTo(point) : letGo();
    }
}

void ScrollView::dragTo(Vec2 point) {
    // A repeated report at the same time has no duration to divide by and must leave the sample
    // alone.
    if (const auto seconds = static_cast<float>(now() - drag_->sampleTime); seconds > 0) {
        // The newest sample weighs 60%: from rest, two samples at speed 100 give 60 and then 84.
        drag_->velocity = mix(drag_->velocity, alongAxes(point - drag_->sample) / seconds, 0.6f);
        drag_->sample = point;
        drag_->sampleTime = now();
    }
    const Vec2 offset = alongAxes(point - drag_->start);
    // Once past the threshold it remains a drag, even if the finger comes back to where it began.
    drag_->moving |= offset.length() >= kDragThreshold;
    if (!drag_->moving) return;
    unsettled_ = true;
    const Vec2 wanted = drag_->containerStart + offset;
    // With bouncing on, pulling 50 past a limit shows 20; with it off, the container stops at the
    // limit.
    moveContainer(mix(clamped(wanted), wanted, bounces_ ? kOverscrollShare : 0));
}

void ScrollView::letGo() {
    const bool thrown = drag_->moving && now() - drag_->sampleTime < kRestSeconds;
    const Vec2 glide = thrown ? drag_->velocity * kGlideReach : Vec2();
    drag_.reset();
    // A tap on a view at rest ends here, but one that has stopped a scroll goes on to settle it.
    if (!unsettled_) return;
    const Vec2 glideEnd = inner_->getPosition() + glide;
    const Vec2 rest = restingPlace(clamped(glideEnd));
    // The longer time is for a full glide; one shortened by a limit or redirected by
    // `restingPlace` takes the usual time.
    scrollTo(rest, thrown && rest == glideEnd ? kGlideSeconds : kScrollSeconds);
}

Vec2 ScrollView::alongAxes(Vec2 offset) const {
    return {direction_ == Direction::Vertical ? 0 : offset.x, direction_ == Direction::Horizontal ? 0 : offset.y};
}

Vec2 ScrollView::clamped(Vec2 position) const {
    const Rect range = limits();
    // Unlike `std::clamp`, this is defined for an inverted range too, and then gives the lower
    // bound.
    return {std::max(range.minX(), std::min(position.x, range.maxX())),
            std::max(range.minY(), std::min(position.y, range.maxY()))};
}

Vec2 ScrollView::positionAtPercent(float percent) const {
    const Rect range = limits();
    const float share = percent > 0 ? percent / 100 : 0;
    // The left end is the largest x but the top is the smallest y. At 25 percent with 200 by 100
    // hidden, this gives (-50, -75).
    return range.origin + range.size.at({1 - share, share});
}

void ScrollView::moveContainer(Vec2 position) {
    inner_->setPosition(position);
    hiddenAbove_ = position.y + getInnerContainerSize().height - getContentSize().height;
    placeBar();
}

void ScrollView::placeBar() {
    const bool across = direction_ == Direction::Horizontal;
    const float view = across ? getContentSize().width : getContentSize().height;
    const float whole = across ? getInnerContainerSize().width : getInnerContainerSize().height;
    const float offset = -(across ? inner_->getPositionX() : inner_->getPositionY());
    const float track = view - 2 * kBarMargin;
    // A view of 400 over 1000 has a track of 376 and a bar of about 150; the minimum keeps long
    // content from shrinking it away.
    const float length = whole > view ? std::max(kShortestBar, track * view / whole) : track;
    // Clamped so that pulling past an end leaves the bar on its track.
    const float share = whole > view ? std::clamp(offset / (whole - view), 0.0f, 1.0f) : 0;
    const float start = kBarMargin + (track - length) * share;
    const float side = (across ? barInset_ : getContentSize().width - barInset_) - barWidth_ / 2;
    bar_->fill(across ? Rect{{start, side}, {length, barWidth_}} : Rect{{side, start}, {barWidth_, length}});
}

}  // namespace engine
