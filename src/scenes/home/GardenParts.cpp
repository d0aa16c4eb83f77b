#include "scenes/home/GardenParts.h"

#include "engine/graphics/SpriteFrameCache.h"

namespace Scenes {

using namespace engine;

LoadedSheet::LoadedSheet(std::string path) : path_(std::move(path)) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path_);
}

LoadedSheet::~LoadedSheet() {
    if (auto* cache = SpriteFrameCache::findInstance()) cache->removeSpriteFramesFromFile(path_);
}

void bindGardenButton(Widget* button, Callback<> pressed, Callback<> tapped) {
    constexpr float kTapSlop = 20;
    if (!button) return;
    button->setSwallowTouches(false);
    button->addTouchEventListener([pressed, tapped](Widget* sender, TouchEventType type) {
        const float moved = sender->getTouchBeganPosition().distance(sender->getTouchEndPosition());
        if (type == TouchEventType::Began) pressed();
        if (type == TouchEventType::Ended && moved < kTapSlop) tapped();
    });
}

}  // namespace Scenes
