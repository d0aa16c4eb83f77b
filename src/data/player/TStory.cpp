/*
 * Tells which episodes of a cat the player has unlocked and read. The master table supplies the
 * episodes of a cat and type, and the player's table is then asked about each id: a row means
 * unlocked, and its is_new flag tells whether it is still unread. The counts and the album both
 * rest on this split.
 */
#include "data/player/TStory.h"

#include "data/Query.h"

namespace DataBase {

namespace {

constexpr int kUnread = 1;

std::vector<MStory> episodesOf(Id charId, StoryType type) {
    return keepIf(MStoryDao::getInstance()->selectByCharId(charId), where(&MStory::story_type, type));
}

template <class Predicate>
int countEpisodes(Id charId, StoryType type, const Predicate& acceptsId) {
    // The projection hands the predicate the story id instead of the whole episode.
    return static_cast<int>(std::ranges::count_if(episodesOf(charId, type), acceptsId, &MStory::story_id));
}

}  // namespace

void TStory::columns(Columns& column) {
    column("story_id", story_id);
    column("is_new", is_new);
}

int TStoryDao::countNewStory() const { return static_cast<int>(select(where(&TStory::is_new, kUnread)).size()); }

int TStoryDao::countNewStoryTargetChar(Id charId, StoryType type) const {
    // A locked episode yields the default row, whose is_new is 0, so it is not counted as unread.
    return countEpisodes(charId, type, [this](Id storyId) { return selectById(storyId).is_new == kUnread; });
}

int TStoryDao::getUserStoryListOpen(Id charId, StoryType type) const {
    return countEpisodes(charId, type, [this](Id storyId) { return isById(storyId); });
}

int TStoryDao::getUserStoryListUnOpen(Id charId, StoryType type) const {
    return countEpisodes(charId, type, [this](Id storyId) { return !isById(storyId); });
}

StoryData TStoryDao::getStoryData(Id storyId) const {
    return {MStoryDao::getInstance()->selectById(storyId), selectById(storyId)};
}

StoryData TStoryDao::getFirstStory(Id charId) const {
    const MStory first = MStoryDao::getInstance()->selectByCharIdLimit1(charId);
    return {first, selectById(first.story_id)};
}

bool TStoryDao::isFirstStoryRead(Id charId) const {
    const auto [episode, owned] = getFirstStory(charId);
    // The flag alone would not do, since a default row also has is_new 0. Comparing the story ids
    // rules out a locked episode, and comparing the cat's id rules out a cat without episodes.
    return episode.char_id == charId && owned.story_id == episode.story_id && owned.is_new == 0;
}

bool TStoryDao::isReadLimit1ByCharId(Id charId, StoryType type) const {
    return isFirstStoryRead(charId) && getFirstStory(charId).first.story_type == type;
}

std::vector<StoryData> TStoryDao::getUserStoryList(Id charId, StoryType type) const {
    std::vector<StoryData> album;
    for (const MStory& episode : episodesOf(charId, type)) {
        // The entry is a copy, so hiding its titles leaves the master row as it was. The reference
        // must not outlive this pass, because the next emplace_back() may move the entries.
        MStory& listed = album.emplace_back(episode, selectById(episode.story_id)).first;
        if (!isById(episode.story_id)) {
            listed.title = listed.sub_title = "???";
            // With episodes 1 to 4 and only 1 unlocked, the album shows 1 and a masked 2, then
            // stops. A later episode stays out even if it is unlocked.
            break;
        }
    }
    return album;
}

}  // namespace DataBase
