/*
 * Looks up a cat's master record, its lines and its order, and works out where its balloon
 * belongs. `getCatData` has to come first, because lines and orders are searched by the id that it
 * stores; `setMCharacter` alone leaves that id as it was.
 */
#include "framework/anim/SSCatModel.h"

#include "data/player/TMission.h"
#include "engine/base/Random.h"
#include "net/HomeApi.h"

namespace Scenes {

using namespace DataBase;

namespace {

constexpr float kBalloonDrop = 20;

CharacterWordsType wordsOfTheHour() {
    switch (Network::HomeApi::getInstance()->getTimeType()) {
        case TimeType::Evening: return CharacterWordsType::Evening;
        case TimeType::Night: return CharacterWordsType::Night;
        default: return CharacterWordsType::Noon;
    }
}

CharacterWordsType drawWordsType() {
    // Below 40 is common, 40 to 74 goes by the hour, 75 to 94 is uncommon and the rest rare, so a
    // draw of 80 gives an uncommon line.
    const int percent = Random::between(0, 99);
    if (percent < 40) return CharacterWordsType::Common;
    if (percent < 75) return wordsOfTheHour();
    return percent < 95 ? CharacterWordsType::Uncommon : CharacterWordsType::Rare;
}

}  // namespace

void SSCatModel::getCatData(Id catId) {
    catId_ = catId;
    setMCharacter(MCharacterDao::getInstance()->selectById(catId));
}

void SSCatModel::calcBalloonPosition(const PartPlayer& player) {
    if (const auto head = player.getPartState("head", 0)) {
        // A head of 100 by 80 with its pivot at (50, 30) gives (50, 30). Without a head the former
        // offset stays.
        balloonOffset_ = {head->size.width - head->pivot.x, head->size.height - head->pivot.y - kBalloonDrop};
    }
}

std::string SSCatModel::getMessage() const {
    const auto words = MCharacterWordsDao::getInstance()->getMCharacterWordsList(drawWordsType(), catId_);
    return words.empty() ? "" : Random::pick(words).message;
}

bool SSCatModel::hasOpenOrder() const {
    const auto [master, player, rewards] = TMissionDao::getInstance()->getMissionDataByCharId(catId_);
    // Two records that both hold id 0 would match, so the id must also be above 0.
    return master.mission_id > 0 && master.mission_id == player.mission_id && player.status != MissionStatus::Completed;
}

}  // namespace Scenes
