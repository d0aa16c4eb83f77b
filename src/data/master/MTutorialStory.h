/*
 * Describes the tutorial's spoken lines and the table that holds them, keyed by script id but read
 * by checkpoint.
 */
#pragma once

#include "data/Table.h"

namespace DataBase {

/// A line of the navigator's talk at a tutorial checkpoint.
struct MTutorialStory : Record<MTutorialStory> {
    std::int64_t tutorial_point = 0;
    // Identifies the row, so it has to differ between lines of the same checkpoint.
    Id tutorial_story_script_id = 0;
    std::string name;
    std::string message;
    int expression_id = 0;
    int sound_voice_id = 0;
    bool is_shield = false;
    // Starts at 1, unlike the other numbers here, which start at 0.
    int navi_position = 1;
    int bg_id = 0;

    void columns(Columns& column);
};

class MTutorialStoryDao
    : public MasterTable<MTutorialStoryDao, MTutorialStory, &MTutorialStory::tutorial_story_script_id> {
public:
    std::vector<MTutorialStory> selectByCheckPoint(std::int64_t checkPoint) const;
};

}  // namespace DataBase
