#pragma once

// The rules of stroking a cat, apart from any widget.

#include <cstdint>

namespace Scenes {

/// The stock of hearts that strokes are paid from.
struct HeartStock {
    int most = 0;
    int secondsEach = 0;

    /// The hearts that are there when the stock is so many seconds from full.
    int getStrokeNum(std::int64_t untilFull) const;
    /// The seconds to the next heart.
    int getCountdown(std::int64_t untilFull) const;
};

inline constexpr float kFullGauge = 100;

/// How full the purr gauge is, from 0 to `kFullGauge`. A level that needs nothing is full.
float purrPercent(int friendly, int needed);

/// Tells a stroke from a finger's sideways moves: it takes two long runs each way.
class StrokeGesture {
public:
    /// True when this move completes a stroke, after which the count starts afresh.
    bool move(float dx);

private:
    struct Side {
        float run = 0;
        int swings = 0;
    };

    Side left_;
    Side right_;
};

}  // namespace Scenes
