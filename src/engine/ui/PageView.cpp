/*
 * Turns the end of each swipe into a step of at most one page, using the list's row positions as
 * page positions.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {

namespace {
/// How much of a page a swipe must cover, its glide included, to turn it.
constexpr float kTurnShare = 0.15f;
}  // namespace

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
}

void PageView::setCurrentPageIndex(int index) {
    if (!getItem(index)) return;
    page_ = index;
    jumpToItem(index);
}

void PageView::scrollToPage(int index) {
    if (!getItem(index)) return;
    page_ = index;
    scrollToItem(index);
}

void PageView::attachChild(Node* child, int z) {
    // Sized before it is attached, because attaching lays the rows out by their sizes.
    if (dynamic_cast<Widget*>(child)) child->setContentSize(getContentSize());
    ListView::attachChild(child, z);
}

void PageView::onChildLeaving(Node* child) {
    ListView::onChildLeaving(child);
    page_ = std::max(0, getCurrentPageIndex());
}

Vec2 PageView::restingPlace(Vec2 glideEnd) {
    // Positive towards the next page: from page 1 at -300, a glide ending at -360 gives 60, above
    // 15% of 300, so page 2 is chosen.
    const float swipe = positionOfItem(page_).x - glideEnd.x;
    const int next = page_ + (swipe > 0 ? 1 : -1);
    if (std::abs(swipe) > kTurnShare * getContentSize().width && getItem(next)) page_ = next;
    return positionOfItem(page_);
}

}  // namespace engine
