/*
 * Gathers what the player is told about cats that visited while they were away: who came, what
 * some of them said, and one advertisement. makeCatMessage is the way in. It filters the visits by
 * the time since logout, fills the two lists of rows and then picks the advertisement.
 * isGetCatMessageNormal is set as soon as there is something to show, and while it is set nothing
 * is made again.
 */
#include "net/Backyard.h"

#include "data/master/MCharacter.h"
#include "data/master/MStory.h"
#include "data/player/TCharacter.h"
#include "data/player/TStory.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "net/PlatformUtils.h"
#include "util/UtilTool.h"

#include <algorithm>

namespace Network {

namespace {

using namespace DataBase;

constexpr std::size_t kMaxSpokenMessages = 4;

bool hasRowOf(const std::vector<CatMessage>& rows, Id charId) {
    return std::ranges::find(rows, charId, &CatMessage::charId) != rows.end();
}

}  // namespace

void Backyard::makeCatMessage(const ValueVector& visits, bool fromHome) {
    // The exchange sets the flag while testing it, so only the first call from home goes on. Calls
    // from elsewhere leave it untouched.
    if (fromHome && std::exchange(isHome_, true)) return;
    if (isGetCatMessageNormal) return;
    addCatMessageByMessageId(visits);
    chooseAdvertisement();
}

// Takes the visits by value because it shuffles them. Without a logout time it returns before
// clearing, so earlier rows stay.
void Backyard::addCatMessageByMessageId(ValueVector visits) {
    const std::int64_t logout = PlatformUtils::getInstance()->getLogoutTime();
    if (logout == 0) return;
    const auto wasAway = [logout, now = engine::Clock::now()](std::int64_t time) {
        return logout < time && time < now;
    };

    catMessageAppear.clear();
    catMessageNormal.clear();
    // Each cat gets one row per list and the spoken ones are limited, so the order decides which
    // visits are shown. Shuffling keeps that from always being the first ones.
    engine::Random::shuffle(visits);
    for (const Value& entry : visits) {
        TCharacter visit;
        visit.setup(entry.asValueMap());
        // Both ends must lie strictly between logout and now. With logout at 1000 and now at 5000,
        // a visit from 1200 to 4800 counts, but 900 to 2000 or 4000 to 6000 does not.
        if (!wasAway(visit.start_at) || !wasAway(visit.end_at)) continue;

        const std::string dispTime = Util::UtilTool::formatStrHHHHMMDDHHMMSS(visit.start_at);
        addCatMessage(visit.char_id, dispTime, visit.start_at);
        if (visit.message_id != 0) addSpokenMessage(visit.message_id, dispTime, visit.start_at);
        isGetCatMessageNormal = true;
    }
}

void Backyard::addCatMessage(Id charId, const std::string& dispTime, std::int64_t startAt) {
    if (hasRowOf(catMessageAppear, charId)) return;
    const std::string name = MCharacterDao::getInstance()->selectById(charId).name;
    catMessageAppear.push_back({charId, name + "が裏庭に遊びに来ました。", startAt, dispTime, true});
}

void Backyard::addSpokenMessage(Id messageId, const std::string& dispTime, std::int64_t startAt) {
    const auto* messages = MCharacterMessageDao::getInstance();
    // The id is looked up first, so that a message the masters do not hold is skipped.
    if (catMessageNormal.size() >= kMaxSpokenMessages || !messages->isById(messageId)) return;
    const auto row = messages->selectById(messageId);
    if (hasRowOf(catMessageNormal, row.char_id)) return;
    catMessageNormal.push_back({row.char_id, row.message, startAt, dispTime, false});
}

void Backyard::chooseAdvertisement() {
    // An empty message stands for no advertisement; charId keeps its old value.
    catMessageAd.message.clear();
    auto candidates = MCharacterMessageDao::getInstance()->getMCharacterMessageList(MessageType::Ad);
    engine::Random::shuffle(candidates);
    // Each advertisement is chosen once at most, since its id goes into catMessageAdList_. When
    // all have been used, the message stays empty.
    const auto chosen = std::ranges::find_if(candidates, [this](const auto& row) {
        return std::ranges::count(catMessageAdList_, row.message_id) == 0 &&
               TStoryDao::getInstance()->isReadLimit1ByCharId(row.char_id, StoryType::Main);
    });
    if (chosen == candidates.end()) return;

    catMessageAdList_.push_back(chosen->message_id);
    catMessageAd.charId = chosen->char_id;
    catMessageAd.message = chosen->message;
    if (!catMessageAd.message.empty()) isGetCatMessageNormal = true;
}

}  // namespace Network
