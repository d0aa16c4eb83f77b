#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// A clipped window onto a larger inner container, which holds its children and follows the finger.
///
/// The container's position is that of its bottom left corner, so it runs from 0 down to minus the hidden extent.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };
    static constexpr float kScrollSeconds = 0.3f;

    ScrollView();

    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction);
    /// Whether a drag can pull the content past its ends.
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }

    Node* getInnerContainer() const { return inner_; }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    /// Never smaller than the view. What was at the top left stays there.
    void setInnerContainerSize(Size size);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    /// Move the container, within its limits.
    void jumpTo(Vec2 position);
    void scrollTo(Vec2 position, float seconds = kScrollSeconds);
    void jumpToTop() { jumpToPercent(0); }
    /// 0 is the top or the left end, 100 the other.
    void jumpToPercent(float percent) { jumpTo(positionAtPercent(percent)); }
    void scrollToPercent(float percent, float seconds = kScrollSeconds) {
        scrollTo(positionAtPercent(percent), seconds);
    }

    /// The bar is off at first. When on it stays, along the right edge or the bottom, at z-order 2.
    bool isScrollBarEnabled() const { return bar_->isVisible(); }
    void setScrollBarEnabled(bool enabled) { bar_->setVisible(enabled); }
    void setScrollBarColor(Color color) { bar_->setColor(color); }
    /// `inset` is from the view's edge to the bar's middle.
    void setScrollBarWidth(float width, float inset);
    /// A white picture with round ends, without which the bar draws nothing.
    bool loadScrollBarTexture(const std::string& path) { return bar_->load(path); }

    const Children& getChildren() const override { return inner_->getChildren(); }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override { inner_->removeAllChildren(); }

protected:
    void attachChild(Node* child, int z) override { inner_->addChild(child, z); }
    void onResized() override;
    void onTouch(TouchEventType type, const Touch& touch) override;
    bool onDescendantTouch(Widget& sender, TouchEventType type, const Touch& touch) override;

    bool isDragging() const { return drag_ && drag_->moving; }
    /// The positions that the container can rest at.
    virtual Rect limits() const;
    /// Where to come to rest when the finger lets go and the glide would end at `glideEnd`.
    virtual Vec2 restingPlace(Vec2 glideEnd) { return glideEnd; }
    /// Called when a glide or a programmed scroll has arrived.
    virtual void onScrollEnded() {}
    /// Called when a child, or with null every child, is about to leave the container.
    virtual void onChildLeaving(Node* /*child*/) {}

private:
    class Container;

    /// The finger that the view follows. Its points are in the view's space.
    struct Drag {
        int finger = 0;
        Vec2 start;
        Vec2 containerStart;
        Vec2 sample;
        double sampleTime = 0;
        Vec2 velocity;
        bool moving = false;
    };

    void track(TouchEventType type, const Touch& touch);
    void dragTo(Vec2 point);
    void letGo();
    Vec2 alongAxes(Vec2 offset) const;
    Vec2 clamped(Vec2 position) const;
    Vec2 positionAtPercent(float percent) const;
    void moveContainer(Vec2 position);
    void placeBar();

    Node* inner_;
    Picture* bar_;
    float barWidth_ = 10;
    float barInset_ = 11;
    Size wantedInnerSize_;
    float hiddenAbove_ = 0;
    Direction direction_ = Direction::Vertical;
    bool bounces_ = false;
    bool unsettled_ = false;
    std::optional<Drag> drag_;
};

}  // namespace engine
