/*
 * Stacks a colour layer behind the background picture, keeps both at the box's size, and wraps
 * drawing in a clip when asked.
 */
#include "engine/ui/Layout.h"

#include "engine/graphics/ColorLayer.h"

namespace engine {

Layout::Layout(Size size) {
    setScale9Enabled(true);
    if (size != Size()) setContentSize(size);
}

void Layout::setBackGroundColor(Color color) {
    removeChild(fill_);
    fill_ = create<ColorLayer>(color, getContentSize());
    addProtectedChild(fill_, -2);
}

void Layout::visit(Renderer& renderer, const DrawState& parent) {
    if (!clips_ || !isVisible()) return PictureWidget::visit(renderer, parent);
    // Children draw inside this push and pop, so both must stay on the same path.
    renderer.pushClip(stateBelow(parent).transform.apply(Rect{{}, getContentSize()}));
    PictureWidget::visit(renderer, parent);
    renderer.popClip();
}

void Layout::onResized() {
    PictureWidget::onResized();
    if (fill_) fill_->setContentSize(getContentSize());
}

}  // namespace engine
