/*
 * Wraps the strengthening animation in a node that forwards to its view. The view loads the file
 * during initView; after that the garment's picture and rarity are set, the stars are switched to
 * suit the ingredients, and the animation is played.
 */
#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSUpgradeModel : Model {};

/// Shows stars flying into a garment.
class SSUpgradeView : public View<SSUpgradeModel, BaseSpriteStudio> {
public:
    // With a single animation and a single picture, the view compares these values directly
    // instead of looking them up in a list.
    enum class UpgradeAnimType { Upgrade };
    enum class UpgradeImgType { Item };
    /// The rarity minus 1.
    using UpgradeRareType = int;
    // Star indexes run from 0 to 9, which stand for the parts "star" and "star_1" to "star_9".
    static constexpr int kStarCount = 10;

    void initView() override { loadFile(); }
    void loadFile() { loadOnce("Anim/atelier/upgrade/kyouka.ssbp"); }
    void playAnim(UpgradeAnimType type, int loops);
    void setItemImage(UpgradeImgType type, UpgradeRareType rareType, const std::string& path);
    void setVisibleStar(int index, bool visible);
};

/// Clothes being strengthened.
class SSUpgradeNode : public AnimationNode<SSUpgradeNode, SSUpgradeModel, SSUpgradeView> {
public:
    SSUpgradeNode() { setName("sSUpgradeNode"); }

    void loadFile() { getView()->loadFile(); }
    void playAnim(SSUpgradeView::UpgradeAnimType type, int loops) { getView()->playAnim(type, loops); }
    void setItemImage(SSUpgradeView::UpgradeImgType type, SSUpgradeView::UpgradeRareType rareType,
                      const std::string& path) {
        getView()->setItemImage(type, rareType, path);
    }
    /// There is a star for each ingredient, counted from 0.
    void setVisibleStar(int index, bool visible) { getView()->setVisibleStar(index, visible); }
};

}  // namespace Scenes
