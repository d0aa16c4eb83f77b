#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Step,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialOut,
    BackIn,
    BackOut,
    BounceIn,
    BounceOut,
    ElasticOut
};

/// Maps progress from 0 to 1 onto the curve. `Step` stays at 0 until the end; `In`, `Out` and `InOut` are quadratic.
float eased(Ease ease, float progress);

/// The names of files are those above with a small first letter: "linear", "sineInOut", "backOut".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
