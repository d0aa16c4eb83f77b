#pragma once

#include "framework/anim/BaseSpriteStudio.h"
#include "framework/anim/SSCatModel.h"

namespace Scenes {

inline constexpr const char* csbFilenameBallon = "Scene/Common/Cat/CatBalloonNode.csb";
inline constexpr const char* csbFilenameOrderIcon = "Scene/Home/CatOrderIconNode.csb";

/// Dresses and moves the jointed cat, and shows what floats over its head.
class SSCatView : public View<SSCatModel, BaseSpriteStudio> {
public:
    enum class AnimType {
        Walk = 1,
        Wait,
        OwnA,
        OwnB,
        Stroke1,
        Stroke2,
        Stroke3,
        Stroke4,
        Stroke5,
        Stroke6,
        Departure1,
        Departure2,
        Departure3,
        Stretch,
        Yawn
    };
    /// The more a cat liked its food, the more motions it shows.
    enum class FoodMotionType { None, Indifferent, Content, Pleased, Happy, Delighted };

    /// One stroll, in the space of the cat's parent.
    struct Stroll {
        bool right;
        float toX;
    };
    /// Keeps the cat near its home and away from the window's edges; `preferRight` decides where either way will do.
    static Stroll planStroll(float x, float homeX, float parentX, float windowWidth, float seconds, bool preferRight);

    void initView() override;
    void createCat(bool dressed);
    void releaseCat();

    void setEquip();
    void setEquip(Define::EquipType type, Id equipId, Id groupId);
    void resetEquip();

    void playAnim(AnimType type, bool loop);
    void playFoodMotion(FoodMotionType type);
    /// The motions that a fed cat picks from at random, in their order.
    static std::span<const AnimType> getFoodMotions(FoodMotionType type);
    void changeMotionWait() { playAnim(AnimType::Wait, true); }
    void flipCat();
    void setGrayout(bool gray);
    void setShadowImg(const std::string& path) { changeImage(path, "shadow"); }

    void showBalloon(const std::string& text);
    void closeBalloon();
    void showMissionIcon();

    void setCatTouchEnable(bool enabled);
    void setSwallowTouches(bool letThrough);

    Callback<> tapCallback;
    Callback<> longPressCallback;
    Callback<> animEndCallback;

private:
    void setCharParts();
    void fadeIn();
    void createClickNode();
    void onTouch(TouchEventType type);
    void restartFoodMotion(float delay);
    void pickFoodMotion();
    void changeMotion(float seconds);
    bool isFacingRight() const { return getPlayer() && getPlayer()->isFlippedX(); }

    WeakRef<Button> button_;
    float homeX_ = 0;
    int alpha_ = 0;
    bool longPressFired_ = false;
    std::span<const AnimType> foodMotions_;
};

}  // namespace Scenes
