/*
 * Wraps the cooking animation in a node that hands each call to its view. The view chooses its
 * scene itself in initView, so callers need only set pictures and play.
 */
#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSFoodModel : Model {};

/// Shows one of two cooks at work.
class SSFoodView : public View<SSFoodModel, BaseSpriteStudio> {
public:
    enum class EffectType { Pot, HotPot };
    // The order must match kFoodAnimations, which is indexed by these values; ImgType follows
    // kFoodCells in the same way.
    enum class AnimType { AddMaterial, Finish };
    enum class ImgType { Food, Material };

    void initView() override;
    EffectType getEffectType() const { return effectType_; }
    // Only records the type; the file is chosen when loadFile runs.
    void setEffectType(EffectType type) { effectType_ = type; }
    void loadFile();
    void playAnim(AnimType type, int loops);
    void setItemImage(ImgType type, const std::string& path);

private:
    EffectType effectType_ = EffectType::Pot;
};

/// Food being cooked.
class SSFoodNode : public AnimationNode<SSFoodNode, SSFoodModel, SSFoodView> {
public:
    SSFoodNode() { setName("sSFoodNode"); }

    void loadFile() { getView()->loadFile(); }
    void playAnim(SSFoodView::AnimType type, int loops) { getView()->playAnim(type, loops); }
    void setItemImage(SSFoodView::ImgType type, const std::string& path) { getView()->setItemImage(type, path); }
};

}  // namespace Scenes
