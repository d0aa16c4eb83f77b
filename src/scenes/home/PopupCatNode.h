#pragma once

#include "scenes/home/PopupCatView.h"
#include "scenes/tutorial/TutorialTargets.h"

namespace Scenes {

/// The popup in which the player strokes a visiting cat and answers its order.
class PopupCatNode : public NodeTriad<PopupCatNode, PopupCatModel, PopupCatView>, public TutorialCatPopup {
public:
    void createModule();

    void setCatId(Id charId);
    /// Runs `closeCallback` and leaves the scene.
    void close();
    /// Follows the time of day.
    void changeBackGround() { getView()->changeBackGround(); }

    void disableStroking() override { getView()->setEnableStroke(false); }

private:
    void wireStrokes();
    void playShortStory();
    void answerOrder(bool hasPresents);
};

}  // namespace Scenes
