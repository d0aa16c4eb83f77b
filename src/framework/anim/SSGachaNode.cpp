/*
 * Plays the stages of the draw and fills each prize slot, whose four parts share a number and
 * differ in their first letter. Slots out of range are ignored.
 */
#include "framework/anim/SSGachaNode.h"

namespace Scenes {

namespace {

// In the order of GachaAnimType; the last five are the reveals that revealOf counts to by rarity.
constexpr const char* kGachaAnimations[] = {"anime_1",   "anime_2",   "anime_3",   "anime_4_tan_1", "anime_4_ren_1",
                                            "anime_5_1", "anime_5_2", "anime_5_3", "anime_5_4",     "anime_5_5"};
constexpr int kBestSlot = 0;
/// The file keeps the best prize in its last slot.
constexpr int kLastSlot = 11;

bool isSlot(int slot) { return slot >= kBestSlot && slot <= kLastSlot; }

// Slot 0 is turned into 11, so its frame is "f_11", while slot 3 gives "f_3".
std::string partOf(char kind, int slot) { return fmt::format("{}_{}", kind, slot == kBestSlot ? kLastSlot : slot); }

}  // namespace

void SSGachaView::playAnim(GachaAnimType type, int loops) {
    playListed(kGachaAnimations, static_cast<int>(type), loops);
}

void SSGachaView::setItemImage(GachaImgType slot, GachaRareType rareType, const std::string& path) {
    if (!isSlot(slot)) return;
    // File names count rarity from 1: a rareType of 4 uses r_5.png.
    const int rarity = rareType + 1;
    changeRareImage(rareType, partOf('f', slot), partOf('t', slot));
    changeImage(path, partOf('i', slot));
    changeImage(fmt::format("Anim/gacha/r_{}.png", rarity), partOf('b', slot));
    if (slot == kBestSlot) changeImage(fmt::format("Anim/gacha/{}get.png", rarity), "5get");
}

void SSGachaView::setVisibleItemImage(GachaImgType slot, bool visible) {
    if (!isSlot(slot)) return;
    for (const char kind : {'f', 't', 'i', 'b'}) setPartVisible(partOf(kind, slot), visible);
}

}  // namespace Scenes
