#pragma once

#include <optional>

#include "engine/graphics/Sprite.h"

namespace engine {

/// The widths of a picture's four borders, in pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A sprite whose corners keep their size when it is stretched, and shrink only when there is no room for them.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// Without insets, each border is a third of the picture.
    void setInsets(std::optional<Insets> insets) { insets_ = insets; }
    bool isSliced() const { return sliced_; }
    /// When not sliced, it stretches like a plain sprite.
    void setSliced(bool sliced) { sliced_ = sliced; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Insets> insets_;
    bool sliced_ = true;
};

}  // namespace engine
