/*
 * Turns a finger's place along the track into a whole percentage. New percentages and new sizes
 * both end in `onResized`, which places the bar and the knob again from `percent_`. The listener
 * hears only of changes made by touch, after `percent_` has been updated.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

namespace {
constexpr Color kDisabledKnob{170, 170, 170};
}

Slider::Slider() {
    setTouchEnabled(true);
    setSlicing({Slicing::Pill});
    bar_->setSlicing({Slicing::Pill});
}

bool Slider::loadBarTexture(const std::string& path) {
    const bool found = bar_->load(path);
    onResized();
    return found;
}

bool Slider::loadKnobTexture(const std::string& path) {
    const bool found = knob_->load(path);
    onResized();
    return found;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    onResized();
}

// At 0 and 100 percent the knob is centred on the track's end and reaches past the widget's own
// box.
bool Slider::hitTest(Vec2 world) const {
    return Widget::hitTest(world) || (knob_->containsWorldPoint(world) && !isClippedByAncestor(world));
}

void Slider::onTouch(TouchEventType type, const Touch& touch) {
    const float width = getContentSize().width;
    const bool held = type == TouchEventType::Began || type == TouchEventType::Moved;
    if (!held || width <= 0 || !isEnabled()) return;
    const float share = std::clamp(convertToNodeSpace(touch.location).x / width, 0.0f, 1.0f);
    const int percent = static_cast<int>(std::lround(share * 100));
    if (percent == percent_) return;
    setPercent(percent);
    changeListener_(percent);
}

void Slider::onStateChanged() { knob_->setColor(isEnabled() ? kWhite : kDisabledKnob); }

void Slider::onResized() {
    PictureWidget::onResized();
    const Vec2 knob = getContentSize().at({static_cast<float>(percent_) / 100, 0.5f});
    const float barHeight = bar_->getNaturalSize().height;
    // The gap above and below the bar is also left at its start. On a 200 by 20 track at 25
    // percent, a bar 10 high has a rim of 5 and runs from x 5 to 50. Near 0 percent the knob lies
    // before the rim, so the width stops at 0.
    const float rim = knob.y - barHeight / 2;
    bar_->fill({{rim, rim}, {std::max(0.0f, knob.x - rim), barHeight}});
    knob_->centerOn(knob);
}

}  // namespace engine
