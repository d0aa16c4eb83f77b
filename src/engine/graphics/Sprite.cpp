/*
 * Shows one frame of a texture as a single quad stretched over the content size. All ways to set a
 * picture end in the `setSpriteFrame` that takes a frame, which resets the content size. The
 * setters that take a name or path look it up first and keep the old picture if that fails.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint(kAnchorCenter);
    setSpriteFrame(std::move(frame));
}

Sprite::Sprite(std::string_view path) : Sprite(TextureCache::getInstance()->addImage(path)) {}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.rect.size);
}

bool Sprite::setSpriteFrame(std::string_view name) {
    const SpriteFrame frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame) setSpriteFrame(frame);
    return static_cast<bool>(frame);
}

bool Sprite::setTexture(std::string_view path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawFrame(frame_, {{}, getContentSize()}, state);
}

}  // namespace engine
