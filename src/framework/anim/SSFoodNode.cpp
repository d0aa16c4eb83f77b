/*
 * Draws one of two cooking scenes at random when the view is set up, then plays its animations and
 * swaps its pictures by position in the lists below.
 */
#include "framework/anim/SSFoodNode.h"

#include "engine/base/Random.h"

namespace Scenes {

namespace {

constexpr int kHotPotPercent = 29;
constexpr const char* kFoodAnimations[] = {"anime_1", "anime_2"};
constexpr const char* kFoodCells[] = {"food", "mtrl"};

}  // namespace

void SSFoodView::initView() {
    // A draw of 29 still gives HotPot and 30 gives Pot. The type is set first because loadFile
    // chooses by it.
    setEffectType(Random::between(1, 100) <= kHotPotPercent ? EffectType::HotPot : EffectType::Pot);
    loadFile();
}

void SSFoodView::loadFile() {
    if (effectType_ == EffectType::Pot) loadOnce("Anim/atelier/food_build/food_build_1.ssbp");
    if (effectType_ == EffectType::HotPot) loadOnce("Anim/atelier/food_build/food_build_2.ssbp");
}

void SSFoodView::playAnim(AnimType type, int loops) { playListed(kFoodAnimations, static_cast<int>(type), loops); }

void SSFoodView::setItemImage(ImgType type, const std::string& path) {
    changeListedImage(kFoodCells, static_cast<int>(type), path);
}

}  // namespace Scenes
