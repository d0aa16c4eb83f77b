#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A track with a knob that the finger moves between 0 and 100 percent.
class Slider : public PictureWidget {
public:
    Slider();

    /// The picture that fills the track up to the knob. It keeps its own height.
    bool loadBarTexture(const std::string& path);
    bool loadKnobTexture(const std::string& path);

    int getPercent() const { return percent_; }
    /// Clamped to 0..100. Raises no event.
    void setPercent(int percent);
    /// Called whenever the finger changes the percentage.
    void addEventListener(Callback<void(int percent)> listener) { changeListener_ = std::move(listener); }

    bool hitTest(Vec2 world) const override;

protected:
    void onTouch(TouchEventType type, const Touch& touch) override;
    void onStateChanged() override;
    void onResized() override;
    bool keepsDrags() const override { return true; }

private:
    Picture* bar_ = addPicture();
    Picture* knob_ = addPicture();
    int percent_ = 0;
    Callback<void(int)> changeListener_;
};

}  // namespace engine
