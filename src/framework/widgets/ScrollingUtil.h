#pragma once

#include <deque>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

/// Turns a drag into a value, and glides that value to a target afterwards.
class ScrollingUtil {
public:
    using Vec2 = engine::Vec2;

    float getValue() const { return value_; }
    /// Whether the finger has gone far enough to be dragging.
    bool isMoving() const { return moving_; }
    bool isGliding() const { return gliding_; }

    void handleTouchBegan(Vec2 position, float value);
    void handleTouchMoved(Vec2 position);
    void handleTouchEnded() { moving_ = false; }
    /// Which way the last few moves went along the tangent: 1, -1, or 0 for hardly at all.
    int getLastDirection() const;

    /// Glides at an even speed for `steadySeconds`, then brakes evenly to rest at `to`.
    void startConstantScroll(float from, float to, float steadySeconds, float brakingSeconds);
    /// Brings the value up to the present.
    void handleTimer();

    /// The direction in which a drag counts, at a position.
    engine::Callback<Vec2(Vec2)> tangent = [](Vec2) { return Vec2{1, 0}; };
    /// How much a drag between two positions changes the value.
    engine::Callback<float(Vec2, Vec2)> calcDependentValue = [](Vec2 from, Vec2 to) { return to.x - from.x; };

private:
    struct Glide {
        std::int64_t startTick = 0;
        std::int64_t brakeTick = 0;
        std::int64_t endTick = 0;
        float from = 0;
        float to = 0;
        float speed = 0;
        float acceleration = 0;
    };

    /// Milliseconds.
    static std::int64_t getTick();
    float calcTangentLength(Vec2 from, Vec2 to) const;
    void pushToTouchHistory(Vec2 position);

    float value_ = 0;
    float startValue_ = 0;
    Vec2 start_;
    std::deque<Vec2> history_;
    Glide glide_;
    bool moving_ = false;
    bool gliding_ = false;
};
