#pragma once

#include <set>

#include "framework/base/Triad.h"

namespace Scenes {

/// The size of a figure: 0.33, 0.8 and 1 of its drawing.
enum class CharaMode { Small = 0, Medium = 1, Full = 2 };

/// What a figure wears and shows.
struct StandCharaModel : Model {
    Id charId = -1;
    Id clothesId = 1;
    CharaMode mode = CharaMode::Small;
    int expressionId = 0;
    std::set<int> emotions;
};

/// Swaps the pictures of a character's scene file. Where one is missing it falls back, and tells the model so.
class StandCharaView : public View<StandCharaModel> {
public:
    void initView() override;
    void showClothes();
    void showExpression();
    void showEmotions();
    /// An empty name stops on the first frame.
    void playAnimation(std::string_view name, bool loop);
    void setGrayout(bool gray);
    void setBtnEnable(bool enabled);
    void setShadowVisible(bool visible) { setVisible("imgShadow", visible); }

    Callback<> touchCallback;

private:
    void dress(std::string_view sprite, std::string_view part, Id fallbackClothes);
    bool tryFace(Node* sprite, int index) const;

    RefPtr<Timeline> timeline_;
};

/// A cat in its standing human form. Its origin is between its feet; at full size it is about 400 wide and 660 high.
class StandCharaNode : public NodeTriad<StandCharaNode, StandCharaModel, StandCharaView> {
public:
    /// Nothing shows until `setup`.
    void createModule() {}

    void setup(Id charId, Id clothesId, CharaMode mode);
    /// In the costume that the cat starts with.
    void setup(Id charId, CharaMode mode);
    /// In the costume that the player has chosen.
    void setupUser(Id charId, CharaMode mode);

    void setClothes(Id clothesId);
    /// 0 calm, 1 smile, 2 cross, 3 sad, 4 surprised, 5 bashful, 6 sleepy.
    void setExpression(int expressionId);
    /// Adds a mark: 1 is sweat and 2 a blush. 0 removes all.
    void setEmotion(int emotion);
    /// Shows just the marks of a list such as "1,2".
    void setEmotions(std::string_view list);
    void removeEmotion(int emotion);
    void removeAllEmotion() { setEmotion(0); }

    void setPlayEyeMotion(bool play) { getView()->playAnimation(play ? "idle" : "", true); }
    void setGrayout(bool gray) { getView()->setGrayout(gray); }
    void setBtnEnable(bool enabled) { getView()->setBtnEnable(enabled); }
    void setShadowVisible(bool visible) { getView()->setShadowVisible(visible); }
    void pressedNode() { onPressed(); }

    static constexpr Color kGray{123, 123, 123};

    Callback<> onPressed;
};

/// `wanted` if that names a costume, or else the player's choice for the cat, or else the one that it starts with.
Id costumeOrUsual(Id charId, Id wanted);

}  // namespace Scenes
