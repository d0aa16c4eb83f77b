/*
 * Turns ids into picture paths, textures and ready thumbnails. The cat functions build a path from
 * the id and leave the loading to the texture cache, while getItemThumbNode picks the call of
 * ItemThumbNode that suits the type of object. It holds no state of its own.
 */
#include "framework/widgets/ThumbManager.h"

#include "engine/graphics/TextureCache.h"

namespace Scenes {

// Cat 12 as Small gives "Img/Cat/Thumb/img_cat_12_s.png". Plain, like any unknown kind, takes the
// default without a suffix.
std::string ThumbManager::getCatThumbPath(Id catId, ThumbnailCat kind) {
    switch (kind) {
        case ThumbnailCat::Small: return fmt::format("Img/Cat/Thumb/img_cat_{}_s.png", catId);
        case ThumbnailCat::Variant1: return fmt::format("Img/Cat/Thumb/img_cat_{}_1.png", catId);
        case ThumbnailCat::Variant2: return fmt::format("Img/Cat/Thumb/img_cat_{}_2.png", catId);
        case ThumbnailCat::Header: return fmt::format("Img/Cat/Header/home_icon_cat{}.png", catId);
        default: return fmt::format("Img/Cat/Thumb/img_cat_{}.png", catId);
    }
}

Texture* ThumbManager::getCatThumbTexture(Id catId, ThumbnailCat kind) {
    return TextureCache::getInstance()->addImage(getCatThumbPath(catId, kind));
}

Texture* ThumbManager::getCatEquipIconTexture(Id catId) {
    return TextureCache::getInstance()->addImage(fmt::format("Img/Cat/Thumb/icon_equipped_{}_s.png", catId));
}

std::string ThumbManager::getEquipPartsIconPath(Define::EquipType part) {
    using Define::ItemThumb::PARTS_ICONS;
    // The cast turns a negative part into a huge number, so one comparison covers both ends of the
    // range.
    return static_cast<std::size_t>(part) < PARTS_ICONS.size() ? PARTS_ICONS[part] : "";
}

// Items and costumes have their own calls; other types go through getThumbType. When that gives
// None, the node is still returned, only without a picture.
ItemThumbNode* ThumbManager::getItemThumbNode(Define::ObjectType type, Id id, ThumbSize size) {
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    if (type == Define::ObjectType::Item) {
        thumb->showItemThumbnail(id, size, false);
    } else if (type == Define::ObjectType::Costume) {
        thumb->showCostumeThumbnail(id, size, false);
    } else if (const ThumbType kind = ItemThumbNode::getThumbType(type, id); kind != ThumbType::None) {
        thumb->showThumbnail(kind, id, size, false);
    }
    thumb->setPictureOnly();
    return thumb;
}

}  // namespace Scenes
