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

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    /// Draws a part of the texture over a part of the node, mirrored as the whole is.
    void drawPart(Renderer& renderer, const DrawState& state, const Rect& source, Rect box) const;

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
