/*
 * The visibility of the mark is the only record of the selection, so there is no second flag to
 * keep in step.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox::CheckBox() {
    setTouchEnabled(true);
    setSelected(false);
}

bool CheckBox::loadMarkTexture(const std::string& path) { return mark_->load(path); }

void CheckBox::onTouch(TouchEventType type, const Touch& /*touch*/) {
    if (type != TouchEventType::Ended) return;
    setSelected(!isSelected());
    // The mark has already flipped, so `isSelected` agrees with the argument inside the listener.
    changeListener_(isSelected());
}

void CheckBox::onResized() {
    PictureWidget::onResized();
    mark_->fill({{}, getContentSize()});
}

}  // namespace engine
