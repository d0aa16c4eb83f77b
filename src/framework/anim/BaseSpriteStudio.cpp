/*
 * Loads a part animation file into a player under the owner node and passes commands on to it. The
 * view holds the player only weakly, so each command first tests that there is one. Events travel
 * the other way, from the player through the view's two public callbacks.
 */
#include "framework/anim/BaseSpriteStudio.h"

#include <filesystem>

#include "define/Items.h"
#include "engine/graphics/TextureCache.h"

namespace Scenes {

namespace {

// The signed size lets a negative index be compared correctly; valid indices run from 0 to one
// below the size.
bool lists(std::span<const char* const> list, int index) { return index >= 0 && index < std::ssize(list); }

}  // namespace

void BaseSpriteStudio::loadSsbp(const std::string& path, const std::string& dataName,
                                const std::string& firstAnimation) {
    if (player_) player_->removeFromParent();
    dataName_ = dataName;
    player_ = create<PartPlayer>(PartFile::load(path));
    // The view's callback is looked up when the event arrives, so a handler set after loading is
    // heard too. Both are connected before the first animation starts.
    player_->userDataCallback = whileAlive([this](auto* player, auto* data) { userDataCallback(player, data); });
    player_->playEndCallback = whileAlive([this](auto* player) { playEndCallback(player); });
    if (!firstAnimation.empty()) player_->play(firstAnimation);
    owner()->addChild(player_);
}

void BaseSpriteStudio::loadOnce(const std::string& path) {
    // The stem drops folders and extension: "Anim/dl_cat/dl_cat.ssbp" gives "dl_cat".
    if (!player_) loadSsbp(path, std::filesystem::path(path).stem());
}

void BaseSpriteStudio::play(std::string_view name, int loops) {
    if (player_) player_->play(name, loops);
}

void BaseSpriteStudio::playListed(std::span<const char* const> names, int index, int loops) {
    // With the data name "cat" and the names "walk" and "sit", index 1 plays "cat/sit".
    if (lists(names, index)) play(dataName_ + "/" + names[index], loops);
}

void BaseSpriteStudio::changeImage(const std::string& path, std::string_view cell) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (player_ && texture) player_->changeTexture(cell, texture);
}

void BaseSpriteStudio::changeListedImage(std::span<const char* const> cells, int index, const std::string& path) {
    if (lists(cells, index)) changeImage(path, cells[index]);
}

void BaseSpriteStudio::changeRareImage(int rareType, std::string_view frameCell, std::string_view textCell) {
    const char* large = Define::ItemThumb::SIZE_NAMES[Define::ItemThumb::ThumbSize::Large];
    // Rarities count from 0 but the pictures from 1, so rarity 0 takes img_eqp_1.png and
    // img_eqp_txt1.png.
    changeImage(fmt::format("Img/Thumb/{}/equip/img_eqp_{}.png", large, rareType + 1), frameCell);
    changeImage(fmt::format("Img/Thumb/{}/equip/img_eqp_txt{}.png", large, rareType + 1), textCell);
}

void BaseSpriteStudio::setPartVisible(std::string_view part, bool visible) {
    if (player_) player_->setPartVisible(part, visible);
}

void BaseSpriteStudio::animePause() {
    if (player_) player_->animePause();
}

void BaseSpriteStudio::animeResume() {
    if (player_) player_->animeResume();
}

}  // namespace Scenes
