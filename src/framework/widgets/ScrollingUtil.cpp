/*
 * Tracks one value through two phases: a drag, where touches move it, and a glide, where the clock
 * does. During a drag the value is the start value plus what the whole way from the first touch is
 * worth, so errors do not add up from move to move. A glide is planned once by
 * startConstantScroll, and handleTimer then works out the value from the time alone, so uneven
 * frames do not change its course.
 */
#include "framework/widgets/ScrollingUtil.h"

#include "engine/base/Clock.h"

namespace {

constexpr float kMoveThreshold = 7;
constexpr std::size_t kHistoryCapacity = 5;
constexpr float kTicksPerSecond = 1000;

std::int64_t toTicks(float seconds) { return std::lround(seconds * kTicksPerSecond); }

float toSeconds(std::int64_t ticks) { return static_cast<float>(ticks) / kTicksPerSecond; }

}  // namespace

void ScrollingUtil::handleTouchBegan(Vec2 position, float value) {
    value_ = startValue_ = value;
    moving_ = false;
    start_ = position;
    history_ = {position};
}

void ScrollingUtil::handleTouchMoved(Vec2 position) {
    // Once set, this stays set until the touch ends, even if the finger returns to its start.
    if (std::abs(calcTangentLength(start_, position)) > kMoveThreshold) moving_ = true;
    if (moving_) value_ = startValue_ + calcDependentValue(start_, position);
    pushToTouchHistory(position);
}

int ScrollingUtil::getLastDirection() const {
    if (history_.empty()) return 0;
    const float length = calcTangentLength(history_.front(), history_.back());
    return (length > kMoveThreshold) - (length < -kMoveThreshold);
}

void ScrollingUtil::startConstantScroll(float from, float to, float steadySeconds, float brakingSeconds) {
    // Braking evenly covers half the distance of even speed. From 0 to 100 with 1 s steady and 2 s
    // braking, the speed is 100 / 2 = 50: 50 before the brake and 50 during it.
    const float speed = (to - from) / (steadySeconds + brakingSeconds / 2);
    const std::int64_t now = getTick();
    const std::int64_t brakeTick = now + toTicks(steadySeconds);
    glide_ = {now, brakeTick, brakeTick + toTicks(brakingSeconds), from, to, speed, -speed / brakingSeconds};
    value_ = from;
    gliding_ = true;
}

// Call it only while isGliding(): after the end it sets the value to the target again.
void ScrollingUtil::handleTimer() {
    const std::int64_t now = getTick();
    if (now >= glide_.endTick) {
        value_ = glide_.to;
        gliding_ = false;
    } else if (now >= glide_.brakeTick) {
        const float left = toSeconds(glide_.endTick - now);
        // Counted back from the end, so it lands on the target exactly. In that example, 1 s
        // before the end gives 100 - 25 / 2 = 87.5.
        value_ = glide_.to + glide_.acceleration * left * left / 2;
    } else {
        value_ = glide_.from + glide_.speed * toSeconds(now - glide_.startTick);
    }
}

std::int64_t ScrollingUtil::getTick() {
    return static_cast<std::int64_t>(engine::Clock::preciseNow() * kTicksPerSecond);
}

float ScrollingUtil::calcTangentLength(Vec2 from, Vec2 to) const {
    const Vec2 along = tangent(from);
    return (to.x - from.x) * along.x + (to.y - from.y) * along.y;
}

void ScrollingUtil::pushToTouchHistory(Vec2 position) {
    history_.push_back(position);
    if (history_.size() > kHistoryCapacity) history_.pop_front();
}
