/*
 * Keeps a vector of rows in step with the scroll container's children and lays them out again
 * whenever a row, the size, the margin or the direction changes. Touches go to the scroll view
 * first, and its answer on dragging decides whether a selection survives. Snapping works by
 * replacing the limits and the resting place that the scroll view asks for, both taken from the
 * container position that centres a row.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

namespace engine {

ListView::~ListView() {
    // A row that is still referenced elsewhere can outlive the list and must not keep a pointer to
    // it.
    for (Widget* item : items_) item->rowOf_ = nullptr;
}

Text* ListView::pushBackDefaultItem() {
    Text* item = model_ ? model_->clone() : nullptr;
    pushBackCustomItem(item);
    return item;
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[static_cast<size_t>(index)] : nullptr;
}

int ListView::getIndex(const Node* item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::onItemSelected(Callback<void(int)> listener) {
    addEventListener([listener](EventType type, int index) {
        if (type == EventType::SelectionEnd) listener(index);
    });
}

void ListView::attachChild(Node* child, int z) {
    ScrollView::attachChild(child, z);
    auto* item = dynamic_cast<Widget*>(child);
    // Children that are not widgets are still shown, but they are never measured, placed or
    // selected.
    if (!item || item->getParent() != getInnerContainer()) return;
    item->rowOf_ = this;
    items_.push_back(item);
    doLayout();
}

void ListView::onChildLeaving(Node* child) {
    const auto removed = std::erase_if(items_, [child](Widget* item) {
        // A null child stands for all of them, so every row matches.
        if (child && item != child) return false;
        item->rowOf_ = nullptr;
        return true;
    });
    // The old pointer is only compared here, not followed; -1 means that the selected row is among
    // those leaving.
    if (getCurSelectedIndex() < 0) selected_ = nullptr;
    if (removed > 0) doLayout();
}

void ListView::onResized() {
    ScrollView::onResized();
    doLayout();
}

void ListView::doLayout() {
    const bool across = getDirection() == Direction::Horizontal;
    const Size view = getContentSize();
    // Starting one margin short cancels the gap after the last row: three rows of 50 with a margin
    // of 10 give -10 + 3 * 60 = 170.
    float length = -margin_;
    for (const Widget* item : items_) {
        length += (across ? item->getContentSize().width : item->getContentSize().height) + margin_;
    }

    // Y grows upwards, so rows shorter in total than the view must start at the view's height to
    // sit at its top.
    Vec2 topLeft{0, across ? view.height : std::max(length, view.height)};
    for (Widget* item : items_) {
        const Size size = item->getContentSize();
        // A row of 100 by 50 with a centred anchor and its top left at (0, 300) goes to (50, 275).
        item->Node::setPosition(topLeft - Vec2(0, size.height) + size.at(item->getAnchorPoint()));
        topLeft += across ? Vec2(size.width + margin_, 0) : Vec2(0, -size.height - margin_);
    }
    setInnerContainerSize(across ? Size(length, 0) : Size(0, length));
}

// Generous, because a row's children may stick out of it.
bool ListView::isNearView(const Widget& item) const {
    const Size view = getContentSize();
    // This is the visible area in the container's space, grown by half a view on each side: a view
    // 100 high with the container at y = -300 covers 250 to 450.
    return Rect{-getInnerContainerPosition() - view.center(), view * 2}.intersects(item.getBoundingBox());
}

Widget* ListView::rowSelectedBy(Widget& sender) const {
    const bool isControl = dynamic_cast<Button*>(&sender) || dynamic_cast<CheckBox*>(&sender);
    // A control that swallows touches keeps its tap from the row around it, but one that is itself
    // a row here can be selected.
    if (isControl && sender.isSwallowTouches() && sender.rowOf_ != this) return nullptr;
    // Climbs to the ancestor directly inside the container; running out of parents gives null,
    // index -1 and so no row.
    Node* node = &sender;
    while (node && node->getParent() != getInnerContainer()) node = node->getParent();
    return getItem(getIndex(node));
}

bool ListView::onDescendantTouch(Widget& sender, TouchEventType type, const Touch& touch) {
    const bool dragging = ScrollView::onDescendantTouch(sender, type, touch);
    Widget* row = rowSelectedBy(sender);
    if (type == TouchEventType::Began) {
        // One touch may be reported by several widgets, so a repeat for the same row must not
        // raise a second start.
        if (!row || (selecting_ && row == selected_)) return dragging;
        selected_ = row;
        selecting_ = true;
        selectListener_(EventType::SelectionStart, getIndex(row));
    } else if (dragging || type != TouchEventType::Moved) {
        // A drag clears the flag before the finger lifts, so its release selects nothing; clearing
        // it on release also silences repeated reports.
        const bool wasSelecting = std::exchange(selecting_, false);
        if (wasSelecting && type == TouchEventType::Ended && row && row == selected_) {
            selectListener_(EventType::SelectionEnd, getIndex(row));
        }
    }
    return dragging;
}

Rect ListView::limits() const {
    if (!snaps_ || items_.empty()) return ScrollView::limits();
    const Vec2 first = positionOfItem(0);
    const Vec2 last = positionOfItem(getItemCount() - 1);
    // The first row gives the largest x but the smallest y, hence the mixed corners. With five
    // rows 100 wide in a view of 300, x runs from -300 to 100.
    return {{last.x, first.y}, {first.x - last.x, last.y - first.y}};
}

Vec2 ListView::restingPlace(Vec2 glideEnd) { return snaps_ ? positionOfItem(itemNearestTo(glideEnd)) : glideEnd; }

Vec2 ListView::positionOfItem(int index, Vec2 anchor) const {
    const Widget* item = getItem(index);
    if (!item) return getInnerContainerPosition();
    const Size size = item->getContentSize();
    // Subtracts the row's chosen point, in container space, from the view's: a centred row at x =
    // 250 in a view 300 wide needs the container at 150 - 250 = -100.
    const Vec2 position = getContentSize().at(anchor) - item->getPosition() - size.at(anchor - item->getAnchorPoint());
    return getDirection() == Direction::Horizontal ? Vec2(position.x, 0) : Vec2(0, position.y);
}

int ListView::itemNearestTo(Vec2 position) const {
    int nearest = -1;
    for (int index = 0; index < getItemCount(); ++index) {
        // The strict comparison keeps the earlier row when two are equally near.
        if (nearest < 0 || positionOfItem(index).distance(position) < positionOfItem(nearest).distance(position)) {
            nearest = index;
        }
    }
    return nearest;
}

}  // namespace engine
