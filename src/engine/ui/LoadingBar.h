#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A picture that fills a share of the widget's width, from the left.
class LoadingBar : public PictureWidget {
public:
    float getPercent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);

protected:
    void onResized() override;

private:
    float percent_ = 100;
};

}  // namespace engine
