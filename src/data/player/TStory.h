#pragma once

#include "data/master/MStory.h"

namespace DataBase {

/// An episode that the player has unlocked.
struct TStory : Record<TStory> {
    Id story_id = -1;
    int is_new = 0;  ///< 1 until it has been read

    void columns(Columns& column);
};

using StoryData = std::pair<MStory, TStory>;

class TStoryDao : public PlayerTable<TStoryDao, TStory, &TStory::story_id> {
public:
    int countNewStory() const;
    int countNewStoryTargetChar(Id charId, StoryType type) const;
    /// How many of the cat's episodes the player has, and has not.
    int getUserStoryListOpen(Id charId, StoryType type) const;
    int getUserStoryListUnOpen(Id charId, StoryType type) const;

    StoryData getStoryData(Id storyId) const;
    StoryData getFirstStory(Id charId) const;
    bool isFirstStoryRead(Id charId) const;
    /// Whether the cat's first episode is of that type and has been read.
    bool isReadLimit1ByCharId(Id charId, StoryType type) const;
    /// The album: episodes in order up to the first locked one, whose titles are hidden.
    std::vector<StoryData> getUserStoryList(Id charId, StoryType type) const;
};

}  // namespace DataBase
