#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSLoadingModel : Model {};

/// Shows a walking cat over a button that takes every touch.
class SSLoadingView : public View<SSLoadingModel, BaseSpriteStudio> {
public:
    void initView() override;
    void setVisibleLoadingAnime(bool visible) { getPlayer()->setVisible(visible); }
};

/// The loading animation, for the middle of the window.
class SSLoadingNode : public AnimationNode<SSLoadingNode, SSLoadingModel, SSLoadingView> {
public:
    /// Touches stay blocked while the animation is hidden.
    void setVisibleLoadingAnime(bool visible) { getView()->setVisibleLoadingAnime(visible); }
};

}  // namespace Scenes
