#pragma once

#include "engine/graphics/Texture.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

/// Finds the pictures of cats and makes the thumbnails of rewards.
class ThumbManager {
public:
    enum class ThumbnailCat { Plain = 1, Small = 2, Variant1 = 3, Variant2 = 4, Header = 5 };

    ThumbManager() = delete;

    static std::string getCatThumbPath(Id catId, ThumbnailCat kind);
    /// These two give null when the file cannot be loaded.
    static Texture* getCatThumbTexture(Id catId, ThumbnailCat kind);
    static Texture* getCatEquipIconTexture(Id catId);
    /// Empty for anything but hand, head and body.
    static std::string getEquipPartsIconPath(Define::EquipType part);

    /// A picture-only thumbnail from master data; empty for a type that has no picture.
    static ItemThumbNode* getItemThumbNode(Define::ObjectType type, Id id, ThumbSize size);
};

using ThumbnailCat = ThumbManager::ThumbnailCat;

}  // namespace Scenes
