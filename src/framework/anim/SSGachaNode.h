#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSGachaModel : Model {};

/// Shows the lottery drum, its balls and the prizes in them.
class SSGachaView : public View<SSGachaModel, BaseSpriteStudio> {
public:
    enum class GachaAnimType { Start, Spin, Stop, DropOne, DropMany, Reveal1, Reveal2, Reveal3, Reveal4, Reveal5 };
    /// A slot: 0 for the best prize, which is revealed last, and 1 to 10 for the others.
    using GachaImgType = int;
    /// The rarity minus 1.
    using GachaRareType = int;

    static constexpr GachaAnimType revealOf(int rarity) {
        return static_cast<GachaAnimType>(static_cast<int>(GachaAnimType::Reveal1) + rarity - 1);
    }

    void initView() override { loadFile(); }
    void loadFile() { loadOnce("Anim/gacha/gatsha.ssbp"); }
    void playAnim(GachaAnimType type, int loops);
    void setItemImage(GachaImgType slot, GachaRareType rareType, const std::string& path);
    void setVisibleItemImage(GachaImgType slot, bool visible);
};

/// The gacha draw.
class SSGachaNode : public AnimationNode<SSGachaNode, SSGachaModel, SSGachaView> {
public:
    void loadFile() { getView()->loadFile(); }
    void playAnim(SSGachaView::GachaAnimType type, int loops) { getView()->playAnim(type, loops); }
    void setItemImage(SSGachaView::GachaImgType slot, SSGachaView::GachaRareType rareType, const std::string& path) {
        getView()->setItemImage(slot, rareType, path);
    }
    void setVisibleItemImage(SSGachaView::GachaImgType slot, bool visible) {
        getView()->setVisibleItemImage(slot, visible);
    }
};

}  // namespace Scenes
