#pragma once

// What the things in the garden share.

#include <string>

#include "engine/ui/Widget.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

/// Keeps a sprite sheet loaded for as long as it lives. Two homes overlap during a switch, and each has its own share.
class LoadedSheet {
public:
    explicit LoadedSheet(std::string path);
    LoadedSheet(const LoadedSheet&) = delete;
    LoadedSheet& operator=(const LoadedSheet&) = delete;
    ~LoadedSheet();

private:
    std::string path_;
};

/// Makes a button that lies in the garden: a drag over it scrolls, and only a finger that has hardly moved taps it.
void bindGardenButton(engine::Widget* button, engine::Callback<> pressed, engine::Callback<> tapped);

/// The bare picture of a food that is out, raised or lowered as its row asks.
ItemThumbNode* createDish(const DataBase::MFood& food, ThumbSize size);

/// Leaves for the story player, which comes back to the garden.
void playStoryFromHome(Id storyId);

}  // namespace Scenes
