#pragma once

#include "data/master/MStory.h"
#include "data/master/MStoryScript.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// Walks through the rows of the episode that the story API names.
class StoryModel : public Model {
public:
    /// The three places of the stage, as a row's `focus_pos` numbers them.
    enum class PosType { Right = 1, Center = 2, Left = 3 };

    void initModel();
    /// Moves on to the next row, or after `setSkip` to the next still that no skip has reached.
    void loadScript();
    void setSkip(bool skip) { skip_ = skip; }
    bool getScriptEnd() const { return scriptEnd_; }
    bool isFirstRow() const { return index_ <= 1; }
    bool isEmpty() const { return rows_.empty(); }

    const DataBase::MStoryScript& getRecord() const { return row_; }
    const DataBase::StoryCharacter& getRecordStandCharacter(PosType position) const;
    /// The same place in the row before.
    const DataBase::StoryCharacter& getCacheRecordStandCharacter(PosType position) const;

    bool isShortStory() const { return storyType_ == DataBase::StoryType::Short; }
    bool isNewStory() const;
    void sendReadApi(Callback<> done);

private:
    Id storyId_ = 0;
    DataBase::StoryType storyType_ = DataBase::StoryType::Main;
    std::vector<DataBase::MStoryScript> rows_;
    DataBase::MStoryScript row_;
    DataBase::MStoryScript cache_;
    std::size_t index_ = 0;
    int lastSkippedStill_ = -1;
    bool skip_ = false;
    bool scriptEnd_ = false;
};

}  // namespace Scenes
