#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// A layer filled with its own colour at its own opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack) {
        setColor(color);
        setOpacity(color.a);
    }
    ColorLayer(Color color, Size size) : ColorLayer(color) { Layer::setContentSize(size); }

    void draw(Renderer& renderer, const DrawState& state) override { renderer.fillRect({{}, getContentSize()}, state); }
};

}  // namespace engine
