#pragma once

#include "framework/anim/SSCatView.h"

namespace Scenes {

/// A cat in motion. It faces left and is about 170 wide and 200 high; its origin is its neck.
class SSCatNode : public NodeTriad<SSCatNode, SSCatModel, SSCatView> {
public:
    /// How far the ground is below the origin.
    static constexpr float kGroundDepth = 76;

    void createModule();

    /// Fades the cat in, with its touch off. Where the node stands at this moment is the home that it strolls around.
    void createCat(Id catId, bool dressed);
    /// Ends the stay: runs `onRelease`, fades the cat out and removes the node.
    void releaseCat();
    /// Ends the stay once that time has come.
    void showTimer(UnixTime endTime);

    /// Puts on what the player has given the cat to wear.
    void setEquip() { getView()->setEquip(); }
    /// An equip id of 0 or -1 bares the part.
    void setEquip(Define::EquipType type, Id equipId, Id groupId) { getView()->setEquip(type, equipId, groupId); }
    void restEquip() { getView()->resetEquip(); }

    /// The motion starts a tenth of a second later.
    void playAnim(SSCatView::AnimType type, bool loop) { getView()->playAnim(type, loop); }
    /// From now on the cat strolls, yawns and plays by itself.
    void playFoodMotion(SSCatView::FoodMotionType type) { getView()->playFoodMotion(type); }
    void animePause() { getView()->animePause(); }
    void animeResume() { getView()->animeResume(); }
    void flipCat() { getView()->flipCat(); }
    void setGrayout(bool gray) { getView()->setGrayout(gray); }
    void setShadowImg(const std::string& path) { getView()->setShadowImg(path); }

    /// From now on the cat speaks by itself.
    void showBalloon();
    /// Says the text for five seconds.
    void showBalloon(const std::string& text);
    /// Shows the order icon if the cat has an open order, and otherwise hides it.
    void showMissionIcon() { getView()->showMissionIcon(); }

    void setCatTouchEnable(bool enabled) { getView()->setCatTouchEnable(enabled); }
    /// True lets touches through to what lies below the cat.
    void setSwallowTouches(bool letThrough) { getView()->setSwallowTouches(letThrough); }

    Callback<void(PartPlayer*, const PartEvent*)> onUserData;
    /// A motion that was played once has ended.
    Callback<> onAnimEnd;
    Callback<void(Id catId)> onTap;
    Callback<void(Id catId)> onLongPress;
    Callback<void(Id catId)> onRelease;
};

}  // namespace Scenes
