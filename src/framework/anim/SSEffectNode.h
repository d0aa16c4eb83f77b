#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSEffectModel : Model {};

/// Shows one of the general effects, or any other file.
class SSEffectView : public View<SSEffectModel, BaseSpriteStudio> {
public:
    enum class EffectType { Particles, Glitter };

    void loadFile(EffectType type);
    void playAnim(std::string_view name, int loops) { play(name, loops); }
};

/// The story's wave of particles ("effect_2/anime") or the glitter on a reward ("kira/anime_1").
class SSEffectNode : public AnimationNode<SSEffectNode, SSEffectModel, SSEffectView> {
public:
    /// The usual glitter: named "ssEffectNode", sized for a large thumbnail, and already playing.
    static SSEffectNode* createGlitter(int loops = PartPlayer::kForever);

    /// Each load replaces the one before.
    void loadFile(SSEffectView::EffectType type) { getView()->loadFile(type); }
    void loadFile(const std::string& path, const std::string& dataName, const std::string& firstAnimation) {
        getView()->loadSsbp(path, dataName, firstAnimation);
    }
    void playAnim(std::string_view name, int loops) { getView()->playAnim(name, loops); }
    void changeImage(std::string_view cell, const std::string& path) { getView()->changeImage(path, cell); }
};

}  // namespace Scenes
