/*
 * Plays the strengthening scene, sets the garment with its rarity, and switches single stars on or
 * off.
 */
#include "framework/anim/SSUpgradeNode.h"

namespace Scenes {

void SSUpgradeView::playAnim(UpgradeAnimType type, int loops) {
    if (type == UpgradeAnimType::Upgrade) play("kyouka/anime", loops);
}

void SSUpgradeView::setItemImage(UpgradeImgType type, UpgradeRareType rareType, const std::string& path) {
    if (type != UpgradeImgType::Item) return;
    changeRareImage(rareType, "f_1", "txt1");
    changeImage(path, "item");
}

void SSUpgradeView::setVisibleStar(int index, bool visible) {
    // The first star has no number: index 0 is "star" and index 3 is "star_3".
    setPartVisible(index == 0 ? "star" : fmt::format("star_{}", index), visible);
}

}  // namespace Scenes
