#pragma once

#include "data/Table.h"

namespace DataBase {

enum class StoryType { Main, Short, Event };

/// An episode of a cat's story.
struct MStory : Record<MStory> {
    Id story_id = 0;
    std::string title;
    std::string sub_title;
    Id char_id = 0;
    StoryType story_type = StoryType::Main;
    UnixTime start_at = 0;
    UnixTime end_at = 0;  ///< both 0 for an episode that is always there

    void columns(Columns& column);
};

class MStoryDao : public MasterTable<MStoryDao, MStory, &MStory::story_id> {
public:
    /// The cat's first episode.
    MStory selectByCharIdLimit1(Id charId) const;
    std::vector<MStory> selectByCharId(Id charId) const;
    /// Only those that are inside their period now.
    std::vector<MStory> selectByCharIdStoryType(Id charId, StoryType type) const;
};

}  // namespace DataBase
