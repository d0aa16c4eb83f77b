/*
 * Turns linear progress into eased progress through one table of curve functions. `eased` indexes
 * the table by the enum's value, and `easeNamed` goes the other way, from a matching name to the
 * index, so a new curve needs its entry and its enumerator at the same place.
 */
#include "engine/scene/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four pieces of one parabola, each lowest at `middle`, meet at height 1: at t = 1/2.75 the first
// gives 7.5625 / 7.5625.
float bounceOut(float t) {
    const auto hop = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

// Goes below 0 until t = 1.70158 / 2.70158, about 0.63, so results may leave the range from 0 to
// 1.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

struct Curve {
    std::string_view name;
    float (*at)(float);
};

// In the order of Ease.
constexpr std::array<Curve, 14> kCurves{{
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.f; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {"sineIn", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"sineOut", [](float t) { return std::sin(t * kPi / 2); }},
    {"sineInOut", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"exponentialOut", [](float t) { return 1 - std::exp2(-10 * t); }},
    {"backIn", backIn},
    {"backOut", [](float t) { return 1 - backIn(1 - t); }},
    {"bounceIn", [](float t) { return 1 - bounceOut(1 - t); }},
    {"bounceOut", bounceOut},
    {"elasticOut", [](float t) { return 1 + std::exp2(-10 * t) * std::sin((t - 0.075f) * 2 * kPi / 0.3f); }},
}};

}  // namespace

float eased(Ease ease, float progress) {
    // Makes the ends exact: at 1, `exponentialOut` would give 1 - 1/1024 and `step` would still
    // give 0.
    if (progress <= 0 || progress >= 1) return std::clamp(progress, 0.f, 1.f);
    return kCurves[static_cast<std::size_t>(ease)].at(progress);
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kCurves.size(); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
