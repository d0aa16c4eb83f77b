#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine {

void LoadingBar::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;  // Written so that 0 / 0 gives an empty bar.
    onResized();
}

void LoadingBar::onResized() {
    const Size size = getContentSize();
    picture().fill({{}, {size.width * percent_ / 100, size.height}});
}

}  // namespace engine
