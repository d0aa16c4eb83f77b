#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children, and lets touches reach them, only inside an upright rectangle, or only outside it.
class ClippingNode : public Node {
public:
    /// The rectangle is the stencil's bounding box, taken to be in this node's space. The stencil itself is not drawn.
    /// Without one, the rectangle is this node's content size.
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    void setInverted(bool inverted) { inverted_ = inverted; }

    bool clipsAway(Vec2 world) const override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    Rect localBox() const;

    RefPtr<Node> stencil_;
    bool inverted_ = false;
};

}  // namespace engine
