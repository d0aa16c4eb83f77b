/*
 * Follows one finger from press to release and reports it. `press` claims the touch, and `follow`
 * handles its moves and its end, matched by the touch id. Each step goes first to the ancestors,
 * which may take the finger for a drag, then to the widget's own `onTouch`, and last to the
 * listener. A widget that is a list's row also has the list lay itself out again when it moves or
 * changes size.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ListView.h"

namespace engine {

Widget::Widget() { setAnchorPoint(kAnchorCenter); }

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    onStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    // The listener is made once, at the first enabling; after that only its flag changes.
    // `swallows_` keeps a choice made before then.
    if (enabled && !listener_) {
        listener_ = addTouchListener({
            .onBegan = [this](const Touch& touch) { return press(touch); },
            .onMoved = [this](const Touch& touch) { follow(TouchEventType::Moved, touch); },
            .onEnded = [this](const Touch& touch) { follow(TouchEventType::Ended, touch); },
            .onCancelled = [this](const Touch& touch) { follow(TouchEventType::Cancelled, touch); },
            .swallow = swallows_,
        });
    }
    if (listener_) listener_->enabled = enabled;
}

void Widget::setSwallowTouches(bool swallows) {
    swallows_ = swallows;
    if (listener_) listener_->swallow = swallows;
}

bool Widget::isLive() const {
    // Ancestors that are not widgets count only by their visibility.
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!node->isVisible() || (widget && !widget->enabled_)) return false;
    }
    return isTouchEnabled();
}

bool Widget::hitTest(Vec2 world) const { return containsWorldPoint(world) && !isClippedByAncestor(world); }

void Widget::setPosition(Vec2 position) {
    Node::setPosition(position);
    if (rowOf_) rowOf_->doLayout();
}

void Widget::setContentSize(Size size) {
    Node::setContentSize(size);
    if (rowOf_) rowOf_->doLayout();
}

void Widget::onExit() {
    // The touch will end out of the ancestors' hearing, and a list that it was dragging must still come to rest.
    if (pressed_) tellAncestors(TouchEventType::Cancelled);
    setHighlighted(false);
    Node::onExit();
}

void Widget::visit(Renderer& renderer, const DrawState& parent) {
    if (!rowOf_ || rowOf_->isNearView(*this)) Node::visit(renderer, parent);
}

bool Widget::press(const Touch& touch) {
    if (!isLive() || !hitTest(touch.location)) return false;
    // A second finger is claimed but otherwise ignored, since `follow` drops touches whose id is
    // not the stored one.
    if (pressed_ && touch.id != touch_.id) return true;
    touch_ = touch;
    pressed_ = true;
    dragged_ = false;
    setHighlighted(true);
    tellAncestors(TouchEventType::Began);
    announce(TouchEventType::Began);
    return true;
}

void Widget::follow(TouchEventType type, const Touch& touch) {
    if (!pressed_ || touch.id != touch_.id) return;
    touch_ = touch;
    const bool onIt = !dragged_ && hitTest(touch.location);
    if (type == TouchEventType::Moved) {
        // Once an ancestor has taken the drag this stays set until the next press, so even a
        // release back on the widget becomes `Cancelled`.
        dragged_ |= tellAncestors(type);
        setHighlighted(onIt && !dragged_);
    } else {
        if (!onIt || !isLive()) type = TouchEventType::Cancelled;
        // Cleared before the callbacks, so that leaving the scene during one of them does not send
        // the ancestors a second ending.
        pressed_ = false;
        setHighlighted(false);
        tellAncestors(type);
    }
    announce(type);
}

bool Widget::tellAncestors(TouchEventType type) {
    bool taken = false;
    if (keepsDrags()) return taken;
    // The reference keeps each ancestor alive while its handler runs, even if that handler removes
    // it from the tree.
    for (RefPtr<Node> node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node.get())) taken |= widget->onDescendantTouch(*this, type, touch_);
    }
    return taken;
}

void Widget::announce(TouchEventType type) {
    onTouch(type, touch_);
    touchEventListener_(this, type);
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) onStateChanged();
}

}  // namespace engine
