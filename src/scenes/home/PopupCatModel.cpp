/*
 * Keeps the stroked cat's record and its mission, and sends the requests of the cat's popup.
 * setCharId has to come first, because the getters and the requests take the cat's id from cat_.
 * The cat and the order are snapshots: a change in the tables reaches them with the next reload,
 * whereas getSecondsUntilFull reads its table on each call.
 */
#include "scenes/home/PopupCatModel.h"

#include "data/master/MConstant.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"
#include "engine/base/Clock.h"
#include "framework/Prelude.h"
#include "net/CatApi.h"

namespace Scenes {

using namespace DataBase;

void PopupCatModel::setCharId(Id charId) {
    cat_ = TCharacterDao::getInstance()->getCharData(charId);
    order_ = TMissionDao::getInstance()->getMissionDataByCharId(charId);
}

// The reload comes first, so the cat's values are fresh whatever the answer is. The id is only
// read here; the answer stays yes until playOrderCutin sets it to 0.
bool PopupCatModel::isOrder() {
    reload();
    return Network::Backyard::getInstance()->orderMissionId > 0;
}

// The id must be above 0 as well as equal, since two blank records with id 0 would also match.
bool PopupCatModel::hasOpenOrder() const {
    const auto& [master, player, rewards] = order_;
    return master.mission_id > 0 && master.mission_id == player.mission_id && player.status != MissionStatus::Completed;
}

bool PopupCatModel::isHaveNum(Id presentId, std::int64_t count) {
    return TPresentDao::getInstance()->selectById(presentId).present_num >= count;
}

int PopupCatModel::countMainStories() const {
    const auto* stories = TStoryDao::getInstance();
    return stories->getUserStoryListOpen(getCharId(), StoryType::Main) +
           stories->getUserStoryListUnOpen(getCharId(), StoryType::Main);
}

std::vector<MStory> PopupCatModel::getMStoryListShortStory() const {
    return MStoryDao::getInstance()->selectByCharIdStoryType(getCharId(), StoryType::Short);
}

int PopupCatModel::getNeededPurr() const {
    return MCharacterLevelDao::getInstance()->selectById(cat_.second.level).friendly;
}

HeartStock PopupCatModel::getHeartStock() {
    const auto* constants = MConstantDao::getInstance();
    return {.most = constants->getIntValue("stroke.max"), .secondsEach = constants->getIntValue("stroke.time")};
}

int PopupCatModel::getHeartPrice() { return MConstantDao::getInstance()->getIntValue("stroke.coin"); }

// A stroke_at of 1000 at time 940 gives 60; at time 1000 or later the stock is full.
std::int64_t PopupCatModel::getSecondsUntilFull() const {
    return TCharacterDao::getInstance()->selectById(getCharId()).stroke_at - Clock::now();
}

Network::CatApi* PopupCatModel::prepare(const Callback<>& done) {
    auto* api = Network::CatApi::getInstance();
    api->setCharId(getCharId());
    // The lambda holds its own copy of done, so assigning the callback member later does not
    // change a request already prepared.
    api->whenCompleted(this, [done](auto) { done(); });
    return api;
}

void PopupCatModel::sendStroke() {
    Network::CatApi* api = prepare(strokeDoneCallback);
    if (UserData::getInstance()->isTutorial()) {
        // Passes true for the first tutorial stroke and false afterwards, clearing the flag in the
        // same step.
        api->sendTuroialStrokeApi(std::exchange(isFirstTutorialStroke_, false));
    } else {
        api->sendStroke();
    }
}

void PopupCatModel::sendStrokeReset() { prepare(coinDoneCallback)->sendStrokeAdd(); }

void PopupCatModel::sendStrokeVideo() { prepare(videoDoneCallback)->sendStrokeVideo(); }

}  // namespace Scenes
