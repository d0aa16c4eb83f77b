/*
 * Loads the lines of the tutorial talk and selects them by checkpoint.
 */
#include "data/master/MTutorialStory.h"

#include "data/Query.h"

namespace DataBase {

void MTutorialStory::columns(Columns& column) {
    column("tutorial_point", tutorial_point);
    column("tutorial_story_script_id", tutorial_story_script_id);
    column("name", name);
    column("message", message);
    column("expression_id", expression_id);
    column("sound_voice_id", sound_voice_id);
    column("is_shield", is_shield);
    column("navi_position", navi_position);
    column("bg_id", bg_id);
}

// The checkpoint is not the table's key, so several rows can share one, and the whole talk comes
// back rather than a single line.
std::vector<MTutorialStory> MTutorialStoryDao::selectByCheckPoint(std::int64_t checkPoint) const {
    return select(where(&MTutorialStory::tutorial_point, checkPoint));
}

}  // namespace DataBase
