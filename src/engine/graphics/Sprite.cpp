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
    drawPart(renderer, state, frame_.rect, {{}, getContentSize()});
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Rect& source, Rect box) const {
    const Size size = getContentSize();
    if (flippedX_) box = {{size.width - box.origin.x, box.origin.y}, {-box.size.width, box.size.height}};
    if (flippedY_) box = {{box.origin.x, size.height - box.origin.y}, {box.size.width, -box.size.height}};
    renderer.drawTexture(frame_.texture, source, box, state, blend_);
}

}  // namespace engine
