/*
 * Wraps the gift-making animation in a node that passes its calls on to the view. The view loads
 * its file in initView, so pictures can be set and animations played once the node is set up.
 */
#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSPresentModel : Model {};

/// Shows a cat filling a gift box.
class SSPresentView : public View<SSPresentModel, BaseSpriteStudio> {
public:
    // The values index kPresentAnimations, and those of PresentImgType index kPresentCells, so the
    // orders have to agree.
    enum class PresentAnimType { AddMaterial, Finish };
    enum class PresentImgType { Present, Material, Frame };

    void initView() override { loadFile(); }
    void loadFile() { loadOnce("Anim/atelier/prsnt_build/prsnt_build.ssbp"); }
    void playAnim(PresentAnimType type, int loops);
    void setItemImage(PresentImgType type, const std::string& path);
};

/// A present being made.
class SSPresentNode : public AnimationNode<SSPresentNode, SSPresentModel, SSPresentView> {
public:
    SSPresentNode() { setName("sSPresentNode"); }

    void loadFile() { getView()->loadFile(); }
    void playAnim(SSPresentView::PresentAnimType type, int loops) { getView()->playAnim(type, loops); }
    void setItemImage(SSPresentView::PresentImgType type, const std::string& path) {
        getView()->setItemImage(type, path);
    }
};

}  // namespace Scenes
