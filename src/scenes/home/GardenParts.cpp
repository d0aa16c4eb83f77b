/*
 * Small helpers for the garden: a sprite sheet tied to an object's lifetime, a button that tells a
 * tap from a scroll, the picture of a food, and the way into a story.
 */
#include "scenes/home/GardenParts.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "net/StoryApi.h"

namespace Scenes {

using namespace engine;

LoadedSheet::LoadedSheet(std::string path) : path_(std::move(path)) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path_);
}

LoadedSheet::~LoadedSheet() {
    // findInstance may give null, so a sheet that outlives the cache skips the removal.
    if (auto* cache = SpriteFrameCache::findInstance()) cache->removeSpriteFramesFromFile(path_);
}

void bindGardenButton(Widget* button, Callback<> pressed, Callback<> tapped) {
    constexpr float kTapSlop = 20;
    if (!button) return;
    button->setSwallowTouches(false);
    button->addTouchEventListener([pressed, tapped](Widget* sender, TouchEventType type) {
        // pressed runs as the finger comes down, before it is known whether it will drag. A
        // release 12 units away still taps; one 20 away does not.
        const float moved = sender->getTouchBeganPosition().distance(sender->getTouchEndPosition());
        if (type == TouchEventType::Began) pressed();
        if (type == TouchEventType::Ended && moved < kTapSlop) tapped();
    });
}

ItemThumbNode* createDish(const DataBase::MFood& food, ThumbSize size) {
    constexpr float kShiftShare = 0.2f;
    auto* dish = ItemThumbNode::createPicture(ThumbType::Food, food.food_id, size);
    dish->setThumbBgVisible(false);
    // A picture 100 high moves by 20: up for position 1, down for 2, and not at all otherwise.
    const float shift = kShiftShare * dish->getThumbSize().height;
    if (food.display_position == 1) dish->setPositionY(shift);
    if (food.display_position == 2) dish->setPositionY(-shift);
    return dish;
}

void playStoryFromHome(Id storyId) {
    auto* api = Network::StoryApi::getInstance();
    api->setStoryId(storyId);
    api->setSendToScene(Network::StoryApi::SceneType::Home);
    UtilScene::getInstance()->replaceScene(SceneId::STORY, false);
}

}  // namespace Scenes
