/*
 * Scrolls a container with one finger and zooms it with two. `fingers_` keeps the last place of
 * each finger in the view's own coordinates, and each move is measured against it. Scrolling and
 * zooming both end in `setContentOffset`, which keeps the container within its edges. The zoom
 * range starts as 1 to 1, so pinching has no effect until `setZoomRange` widens it.
 */
#include "engine/ui/ZoomScrollView.h"

#include <algorithm>

namespace engine {

ZoomScrollView::ZoomScrollView(Size viewSize, Node* container) : container_(container ? container : create<Node>()) {
    setContentSize(viewSize);
    addChild(container_);
    addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
        .onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
    });
}

void ZoomScrollView::setInnerSize(Size size) {
    innerSize_ = size;
    setContentOffset(getContentOffset());
}

void ZoomScrollView::setZoomRange(float least, float most) {
    leastZoom_ = least;
    // `std::clamp` in `zoomAbout` needs a range that is not reversed.
    mostZoom_ = std::max(least, most);
    setZoomScale(getZoomScale());
}

void ZoomScrollView::setContentOffset(Vec2 offset) {
    const auto within = [zoom = getZoomScale()](float wanted, float view, float inner) {
        // With a view of 400 and an inner size of 1000 at zoom 1, the offset stays within -600 to
        // 0. Content that is smaller than the view once zoomed is held at 0.
        return std::min(0.0f, std::max(wanted, view - std::max(view, inner) * zoom));
    };
    const Size view = getContentSize();
    container_->setPosition(
        {within(offset.x, view.width, innerSize_.width), within(offset.y, view.height, innerSize_.height)});
}

bool ZoomScrollView::onTouchBegan(const Touch& touch) {
    const bool handsFull = fingers_.size() == 2 && !fingers_.contains(touch.id);
    if (handsFull || !isShown() || !containsWorldPoint(touch.location)) return false;
    fingers_[touch.id] = convertToNodeSpace(touch.location);
    return true;
}

void ZoomScrollView::onTouchMoved(const Touch& touch) {
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) return;
    const Vec2 to = convertToNodeSpace(touch.location);
    const Vec2 from = std::exchange(finger->second, to);
    if (fingers_.size() == 1) return setContentOffset(getContentOffset() + to - from);

    const Vec2 other = finger == fingers_.begin() ? fingers_.rbegin()->second : fingers_.begin()->second;
    // The resting finger is the fixed point. Moving from 100 to 150 away from it multiplies the
    // zoom by 1.5; two fingers on one spot would divide by zero.
    if (from != other) zoomAbout(other, getZoomScale() * to.distance(other) / from.distance(other));
}

void ZoomScrollView::onExit() {
    // A finger left over from before would make the next single touch count as a pinch.
    fingers_.clear();
    Node::onExit();
}

void ZoomScrollView::zoomAbout(Vec2 point, float scale) {
    const float before = getZoomScale();
    container_->setScale(std::clamp(scale, leastZoom_, mostZoom_));
    // Uses the zoom after clamping, not the one asked for. Going from 1 to 2 about x 200 with
    // offset -100 gives 200 - 300 * 2 = -400, so the same spot of the container stays at 200
    // unless the edges forbid it.
    if (before > 0) setContentOffset(point - (point - getContentOffset()) * (getZoomScale() / before));
}

}  // namespace engine
