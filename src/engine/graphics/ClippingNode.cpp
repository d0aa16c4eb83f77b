/*
 * Keeps drawing and touches to one rectangle, by a clip held around the drawing of the subtree and
 * a point test on the same box.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

bool ClippingNode::clipsAway(Vec2 world) const {
    // Uninverted, a point outside gives false == false and is clipped away.
    return getNodeToWorldTransform().apply(localBox()).contains(world) == inverted_;
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) return;
    const DrawState state = stateBelow(parent);
    renderer.pushClip(state.transform.apply(localBox()), inverted_);
    drawTree(renderer, state);
    renderer.popClip();
}

Rect ClippingNode::localBox() const { return stencil_ ? stencil_->getBoundingBox() : Rect{{}, getContentSize()}; }

}  // namespace engine
