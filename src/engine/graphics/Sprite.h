#pragma once

#include <string_view>

#include "engine/graphics/Renderer.h"

namespace engine {

/// A picture, anchored at its centre. Each new picture brings its own size; a size set after that stretches it.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});
    /// From a picture file; blank when that is missing.
    explicit Sprite(std::string_view path);

    const SpriteFrame& getSpriteFrame() const { return frame_; }
    void setSpriteFrame(SpriteFrame frame);
    Texture* getTexture() const { return frame_.texture; }
    void setTexture(Texture* texture) { setSpriteFrame(texture); }
    /// These two load through the caches. When the picture is missing they answer false and change nothing.
    bool setSpriteFrame(std::string_view name);
    bool setTexture(std::string_view path);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame frame_;
};

}  // namespace engine
