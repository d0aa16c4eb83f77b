/*
 * Steps through the script of one episode. `initModel` takes the rows from one of three tables by
 * story type; each `loadScript` then moves the current row to the cache and takes the next, so
 * that the two can be compared. Past the last row the current one is an empty record and
 * `scriptEnd_` is set. After a row is taken, `index_` points at the one behind it.
 */
#include "scenes/story/StoryModel.h"

#include "data/player/TStory.h"
#include "framework/Prelude.h"
#include "net/StoryApi.h"

namespace Scenes {
namespace {

using namespace DataBase;

std::vector<MStoryScript> rowsOf(Id storyId, StoryType type) {
    switch (type) {
        case StoryType::Main: return MStoryScriptDao::getInstance()->getMStoryScriptList(storyId);
        case StoryType::Short: return MStoryScriptShortDao::getInstance()->getMStoryScriptList(storyId);
        case StoryType::Event: return MStoryScriptEventDao::getInstance()->getMStoryScriptList(storyId);
    }
    return {};
}

const StoryCharacter& standingAt(const MStoryScript& row, StoryModel::PosType position) {
    if (position == StoryModel::PosType::Right) return row.right;
    return position == StoryModel::PosType::Center ? row.center : row.left;
}

}  // namespace

void StoryModel::initModel() {
    storyId_ = Network::StoryApi::getInstance()->getStoryId();
    storyType_ = MStoryDao::getInstance()->selectById(storyId_).story_type;
    rows_ = rowsOf(storyId_, storyType_);
}

void StoryModel::loadScript() {
    // The skip request is spent by this call, so the next one moves a single row again unless
    // `setSkip` is repeated.
    const bool skipping = std::exchange(skip_, false);
    const auto isNewStill = [this](const MStoryScript& row) {
        // Still ids of 0 or less do not stop a skip. With stills 0, 0, 5, 5, 8 a first skip halts
        // at the third row, and a second passes the fourth and halts at the fifth.
        return row.still_id > 0 && row.still_id != lastSkippedStill_;
    };
    while (skipping && index_ < rows_.size() && !isNewStill(rows_[index_])) ++index_;

    scriptEnd_ = index_ >= rows_.size();
    cache_ = std::exchange(row_, scriptEnd_ ? MStoryScript() : rows_[index_++]);
    if (skipping) lastSkippedStill_ = row_.still_id;
}

const StoryCharacter& StoryModel::getRecordStandCharacter(PosType position) const { return standingAt(row_, position); }

const StoryCharacter& StoryModel::getCacheRecordStandCharacter(PosType position) const {
    return standingAt(cache_, position);
}

bool StoryModel::isNewStory() const {
    const TStory story = TStoryDao::getInstance()->selectById(storyId_);
    // A lookup that returns a record with another id counts as a new story, whatever its `is_new`
    // says.
    return story.story_id != storyId_ || story.is_new != 0;
}

void StoryModel::sendReadApi(Callback<> done) {
    auto* api = Network::StoryApi::getInstance();
    api->whenCompleted(this, std::move(done));
    if (UserData::getInstance()->isTutorial()) {
        api->sendTutorialApi();
    } else {
        api->sendApi();
    }
}

}  // namespace Scenes
