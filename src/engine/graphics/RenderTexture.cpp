/*
 * Keeps a picture in memory and shows the same picture through a sprite's texture. `render` builds
 * a draw list, has `Gpu` turn it into pixels, and updates both copies; saving needs only the one
 * in memory.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>

#include "engine/graphics/Gpu.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/FileUtils.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : image_(std::max(1, static_cast<int>(size.width)), std::max(1, static_cast<int>(size.height))),
      sprite_(makeRef<Sprite>(makeRef<Texture>(Size{image_.width, image_.height}).get())) {}

void RenderTexture::render(Node& node) {
    Renderer renderer({image_.width, image_.height});
    node.visit(renderer, {});
    // The pixels replace the old ones in the same texture, so whoever shows the sprite sees the
    // new picture.
    image_ = Gpu::getInstance()->capture(renderer.getDrawList());
    sprite_->getTexture()->update(image_);
}

void RenderTexture::saveToFile(const std::string& fileName, Callback<void(const std::string&)> done) const {
    std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    if (!image_.save(fullPath)) fullPath.clear();
    Scheduler::post([done = std::move(done), fullPath] { done(fullPath); });
}

}  // namespace engine
