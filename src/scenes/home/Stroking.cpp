#include "scenes/home/Stroking.h"

#include <algorithm>
#include <cmath>

namespace Scenes {
namespace {

constexpr float kSwingLength = 100;
constexpr int kSwingsEachWay = 2;

}  // namespace

int HeartStock::getStrokeNum(std::int64_t untilFull) const {
    if (untilFull <= 0 || secondsEach <= 0) return most;
    // A device whose clock is slow thinks that more are missing than the stock holds.
    const std::int64_t missing = (untilFull + secondsEach - 1) / secondsEach;
    return missing >= most ? 0 : most - static_cast<int>(missing);
}

// Counts down to the moment when one heart more is there, whatever time each heart takes.
int HeartStock::getCountdown(std::int64_t untilFull) const {
    if (untilFull <= 0 || secondsEach <= 0) return 0;
    return static_cast<int>((untilFull - 1) % secondsEach) + 1;
}

float purrPercent(int friendly, int needed) {
    if (friendly >= needed || needed <= 0) return kFullGauge;
    return static_cast<float>(std::max(friendly, 0)) / static_cast<float>(needed) * kFullGauge;
}

bool StrokeGesture::move(float dx) {
    if (dx == 0) return false;
    Side& ahead = dx > 0 ? right_ : left_;
    Side& behind = dx > 0 ? left_ : right_;
    behind.run = 0;
    ahead.run += std::abs(dx);
    if (ahead.run > kSwingLength) ahead = {.swings = ahead.swings + 1};

    if (std::min(left_.swings, right_.swings) < kSwingsEachWay) return false;
    *this = {};
    return true;
}

}  // namespace Scenes
