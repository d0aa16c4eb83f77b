#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

/// A window onto one container that a finger drags and two fingers zoom, never past its edges.
///
/// It is anchored at its bottom left corner, does not clip and swallows nothing. It takes the touches that reach it, so
/// a button on the container must not swallow if dragging over it is to scroll.
class ZoomScrollView : public Node {
public:
    /// The container, which must be anchored at its bottom left corner, is its only child. Null makes an empty one.
    explicit ZoomScrollView(Size viewSize = {}, Node* container = nullptr);

    Node* getContainer() const { return container_; }
    /// The extent that can be scrolled over at zoom 1. At first, and at least, the view's size.
    void setInnerSize(Size size);
    void setZoomRange(float least, float most);
    float getZoomScale() const { return container_->getScale(); }
    /// Zooms about the middle of the view.
    void setZoomScale(float scale) { zoomAbout(getContentSize().center(), scale); }
    Vec2 getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Vec2 offset);

    /// A node that lies on top may pass its touches on through these.
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch) { fingers_.erase(touch.id); }
    void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

    void onExit() override;

private:
    void zoomAbout(Vec2 point, float scale);

    RefPtr<Node> container_;
    Size innerSize_;
    float leastZoom_ = 1;
    float mostZoom_ = 1;
    std::map<int, Vec2> fingers_;
};

}  // namespace engine
