#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

Texture::Texture(Image image) { update(std::move(image)); }

void Texture::update(Image image) {
    size_ = {image.width, image.height};
    fresh_ = std::move(image);
    patches_.clear();
}

void Texture::updatePart(Image image, int x, int y) { patches_.push_back({std::move(image), x, y}); }

Image Texture::takeImage() {
    if (fresh_) return *std::exchange(fresh_, std::nullopt);
    if (path_.empty()) return {static_cast<int>(size_.width), static_cast<int>(size_.height)};
    if (auto image = Image::decode(FileUtils::getInstance()->read(path_).value_or(""))) return *std::move(image);
    reportMissing("picture", path_);
    return {1, 1};
}

}  // namespace engine
