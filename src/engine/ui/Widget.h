#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ListView;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

/// A node, anchored at its centre, that can be enabled and pressed by one finger at a time.
class Widget : public Node {
public:
    using TouchEventListener = Callback<void(Widget* sender, TouchEventType type)>;

    Widget();

    /// A disabled widget lets touches through, and so does every widget below it.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// On for controls and scrolling views, off for the rest.
    bool isTouchEnabled() const { return listener_ && listener_->enabled; }
    void setTouchEnabled(bool enabled);
    bool isSwallowTouches() const { return swallows_; }
    void setSwallowTouches(bool swallows);
    /// Whether it is shown, enabled along with its ancestors, and takes touches.
    bool isLive() const;
    /// Whether the point lies on it and is not clipped away.
    virtual bool hitTest(Vec2 world) const;

    /// Takes the place of the former listener. A release outside, or after a drag has scrolled, is `Cancelled`.
    void addTouchEventListener(TouchEventListener listener) { touchEventListener_ = std::move(listener); }
    bool hasTouchEventListener() const { return static_cast<bool>(touchEventListener_); }
    /// True while a finger presses it.
    bool isHighlighted() const { return highlighted_; }
    Vec2 getTouchBeganPosition() const { return touch_.startLocation; }
    /// Where the finger is, or where it was lifted.
    Vec2 getTouchEndPosition() const { return touch_.location; }

    void setPosition(Vec2 position) override;
    void setContentSize(Size size) override;
    void onExit() override;
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    /// The widget's own reaction, which comes before the listener's.
    virtual void onTouch(TouchEventType /*type*/, const Touch& /*touch*/) {}
    /// Called when the widget is enabled, disabled, highlighted or let go.
    virtual void onStateChanged() {}
    /// Hears the touches of the widgets below; true when it has taken the finger for a drag.
    virtual bool onDescendantTouch(Widget& /*sender*/, TouchEventType /*type*/, const Touch& /*touch*/) {
        return false;
    }
    /// Whether a drag that starts here is the widget's own, and so does not scroll the views around it.
    virtual bool keepsDrags() const { return false; }

private:
    friend class ListView;

    bool press(const Touch& touch);
    void follow(TouchEventType type, const Touch& touch);
    bool tellAncestors(TouchEventType type);
    void announce(TouchEventType type);
    void setHighlighted(bool highlighted);

    TouchListener* listener_ = nullptr;
    TouchEventListener touchEventListener_;
    ListView* rowOf_ = nullptr;
    Touch touch_;
    bool pressed_ = false;
    bool dragged_ = false;
    bool highlighted_ = false;
    bool enabled_ = true;
    bool swallows_ = true;
};

}  // namespace engine
