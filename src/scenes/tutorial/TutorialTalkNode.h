#pragma once

#include "data/master/MTutorialStory.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// Walks through the talk rows of the current checkpoint.
class TutorialTalkModel : public Model {
public:
    void initModel();
    void loadScript();
    bool getScriptEnd() const { return scriptEnd_; }
    const DataBase::MTutorialStory& getRow() const { return row_; }

private:
    std::vector<DataBase::MTutorialStory> rows_;
    DataBase::MTutorialStory row_;
    std::size_t next_ = 0;
    bool scriptEnd_ = false;
};

class TutorialTalkView : public View<TutorialTalkModel> {
public:
    void initView() override;
    void pressedAll();

    Callback<> tapCallback;
    Callback<> endCallback;

private:
    void loadStoryScript();
    void showFigure(const DataBase::MTutorialStory& row);
    void showMessage(const DataBase::MTutorialStory& row);
    void showBackground(int bgId);
    void setBtnLock(bool locked) { setEnabled("btnAll", !locked, false); }
};

/// The navigator's dialogue box over a screen, which a tap anywhere moves on.
class TutorialTalkNode : public NodeTriad<TutorialTalkNode, TutorialTalkModel, TutorialTalkView> {
public:
    void createModule() { getModel()->initModel(); }
    /// Shows the first row, or calls `noTalkCallback` when the checkpoint has none.
    void load();
    void endTalk() { talkEndedCallback(); }

    Callback<> talkEndedCallback;
    Callback<> noTalkCallback;
};

}  // namespace Scenes
