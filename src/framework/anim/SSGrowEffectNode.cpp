/*
 * Loads and plays the effect for a field, with the type choosing both file and animation.
 */
#include "framework/anim/SSGrowEffectNode.h"

namespace Scenes {

void SSGrowEffectView::loadFile(EffectType type) {
    // Remembered for playAnim, which takes no type of its own.
    setEffectType(type);
    if (type == EffectType::Unlock) loadOnce("Anim/home/unlock/particle.ssbp");
    if (type == EffectType::Harvest) loadOnce("Anim/home/harvest/effect_2.ssbp");
}

void SSGrowEffectView::playAnim(int loops) {
    if (effectType_ == EffectType::Unlock) play("particle/anime_1", loops);
    if (effectType_ == EffectType::Harvest) play("effect2/anime_1", loops);
}

}  // namespace Scenes
