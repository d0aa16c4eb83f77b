#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSCatDlModel : Model {};

/// Shows a cat chasing a ball of yarn.
class SSCatDlView : public View<SSCatDlModel, BaseSpriteStudio> {
public:
    void initView() override { loadSsbp("Anim/dl_cat/dl_cat.ssbp", "dl_cat", "dl/anime_1"); }
};

/// The cat that waits while files download.
class SSCatDlNode : public AnimationNode<SSCatDlNode, SSCatDlModel, SSCatDlView> {};

}  // namespace Scenes
