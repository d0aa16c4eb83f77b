#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSGrowEffectModel : Model {};

/// Shows dust or leaves flying over a field.
class SSGrowEffectView : public View<SSGrowEffectModel, BaseSpriteStudio> {
public:
    enum class EffectType { Unlock, Harvest };

    EffectType getEffectType() const { return effectType_; }
    void setEffectType(EffectType type) { effectType_ = type; }
    void loadFile(EffectType type);
    void playAnim(int loops);

private:
    EffectType effectType_ = EffectType::Unlock;
};

/// A field being unlocked or harvested.
class SSGrowEffectNode : public AnimationNode<SSGrowEffectNode, SSGrowEffectModel, SSGrowEffectView> {
public:
    SSGrowEffectNode() { setName("SSGrowEffectNode"); }

    /// Only the first call loads.
    void loadFile(SSGrowEffectView::EffectType type) { getView()->loadFile(type); }
    void playAnim(int loops) { getView()->playAnim(loops); }
};

}  // namespace Scenes
