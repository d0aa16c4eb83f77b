#pragma once

#include "scenes/story/StoryModel.h"

namespace Scenes {

/// Turns each row of a story into sound and picture: the cast, an opening effect, the line, and a closing effect.
class StoryView : public SceneView<StoryModel> {
public:
    void initView() override;
    /// Presents the next row, or calls `endCallback` when none is left.
    void loadStoryScript();
    void playStoryVoice() const;

    // These three do nothing while an effect runs.
    void pressedAll();
    void pressedSkip();
    void hideFrame();

    Callback<> nextCallback, skipCallback, hideCallback, autoCallback;
    Callback<> endCallback;

private:
    const DataBase::MStoryScript& row() const { return getModel()->getRecord(); }
    void initBtn() override;
    void playSounds() const;
    void showCast();
    void setDispCharacter(StoryModel::PosType position, bool focus, int z);
    void setBackgroundImage();
    void showMessage(bool afterEffect);

    /// Both answer whether an effect has started. An opening one ends in `endInEffect`, a closing one in the next row.
    bool playInEffect();
    bool playOutEffect();
    void endOutEffect();
    void endInEffect();
    void playFade(std::string_view animation, Callback<> then);
    void playParticles(Callback<> then);

    /// The row is fully shown and waits for the player.
    bool tapOk_ = false;
};

}  // namespace Scenes
