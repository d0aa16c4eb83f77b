/*
 * Loads the episodes and selects them by cat. Only the lookup by story type looks at the period;
 * the other two return episodes whatever their dates are.
 */
#include "data/master/MStory.h"

#include "data/Query.h"
#include "util/UtilTool.h"

namespace DataBase {

void MStory::columns(Columns& column) {
    column("story_id", story_id);
    column("title", title);
    column("sub_title", sub_title);
    column("char_id", char_id);
    column("story_type", story_type);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
}

MStory MStoryDao::selectByCharIdLimit1(Id charId) const { return selectFirst(where(&MStory::char_id, charId)); }

std::vector<MStory> MStoryDao::selectByCharId(Id charId) const { return select(where(&MStory::char_id, charId)); }

std::vector<MStory> MStoryDao::selectByCharIdStoryType(Id charId, StoryType type) const {
    const UnixTime now = Util::UtilTool::getTimestampSeconds();
    return select([=](const MStory& story) {
        // Both dates must be 0 for an episode to skip the period check. If only one of them is 0,
        // betweenUnixTime decides with the dates as they are.
        const bool isTimeless = story.start_at == 0 && story.end_at == 0;
        return story.char_id == charId && story.story_type == type &&
               (isTimeless || Util::UtilTool::betweenUnixTime(story.start_at, story.end_at, now));
    });
}

}  // namespace DataBase
