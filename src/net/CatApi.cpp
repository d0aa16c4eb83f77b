#include "net/CatApi.h"

#include "data/UserData.h"
#include "data/master/MCharacter.h"
#include "data/master/MFood.h"
#include "data/player/TCharacter.h"
#include "data/player/TFood.h"
#include "data/player/TMission.h"
#include "engine/base/Clock.h"
#include "net/GardenFood.h"
#include "net/PlatformUtils.h"
#include "net/Presenter.h"
#include "net/Reporting.h"
#include "net/RequestFields.h"
#include "net/TableUpdates.h"
#include "platform/LocalNotification.h"
#include "util/UtilTool.h"

#include <algorithm>

namespace Network {

namespace {

using namespace DataBase;

const TCharacter* firstUnfinished(const CatApi::Visits& visits, double clockOffset) {
    const auto found = std::ranges::find_if(visits, [clockOffset](const TCharacter& visit) {
        return Util::UtilTool::getElapsedTime(visit.end_at) - clockOffset <= 0;
    });
    return found == visits.end() ? nullptr : &*found;
}

/// Notes the order that a cat has brought, as a new mission in progress.
void updateMissionData(Id missionId) {
    Backyard::getInstance()->orderMissionId = missionId;
    if (missionId == 0 || TMissionDao::getInstance()->isById(missionId)) return;
    TMission mission;
    mission.mission_id = missionId;
    mission.status = MissionStatus::InProgress;
    mission.is_new = 1;
    TMissionDao::getInstance()->updateEntity(mission);
}

void applyStrokeTime(const ValueMap& answer) {
    const ValueMap& fields = getDataMap(answer, "character");
    // The time tells when the hearts are full again; an answer that leaves it out would otherwise refill them.
    if (!carries(fields, "stroke_at")) return;
    changeCat(getDataLL(fields, "char_id"), [&](TCharacter& cat) { cat.stroke_at = getDataLL(fields, "stroke_at"); });
}

void applyStroke(const ValueMap& answer) {
    const ValueMap& fields = getDataMap(answer, "character");
    // A key the answer leaves out keeps the cat's value, or the cat would lose its level and its place in the list.
    changeCat(getDataLL(fields, "char_id"), [&](TCharacter& cat) {
        if (carries(fields, "level")) cat.level = getDataInt(fields, "level");
        if (carries(fields, "friendly")) cat.friendly = getDataInt(fields, "friendly");
    });
    applyStrokeTime(answer);
    updateMissionData(getDataLL(answer, "mission_id"));
}

void applyAppearances(const ValueMap& answer) {
    ValueVector cats;
    for (const Value& entry : getDataVec(answer, "characters")) {
        ValueMap cat = entry.asValueMap();
        cat["is_appear"] = 1;
        updateMissionData(getDataLL(cat, "mission_id"));
        cats.emplace_back(std::move(cat));
    }
    TCharacterDao::getInstance()->updateEntities(cats);
}

/// Tells the player when the food runs out. Food whose end has already passed is not out, so nothing is posted.
void postFoodNotification(UnixTime endAt) {
    const UnixTime left = endAt - engine::Clock::now();
    if (left <= 0 || !wantsNotification("pFood")) return;
    const Id favorite = CommonData::UserData::getInstance()->getFavoriteCharId();
    const std::string name = MCharacterDao::getInstance()->selectById(favorite).name;
    const auto delay = static_cast<int>(left);
    LocalNotification::cancel(LocalNotification::kFoodId);
    LocalNotification::show(notificationText("local.push.food", name), delay, LocalNotification::kFoodId);
}

}  // namespace

void CatApi::sendStroke() {
    send(ApiType::Stroke, "stroke", {{"char_id", charId_}});
    // Touches stay blocked, but a loading animation would spoil the moment.
    Presenter::current().dispLoading(true, false);
}

void CatApi::sendTuroialStrokeApi(bool first) {
    loadCanned(ApiType::Stroke, first ? "Tutorial/Stroke1.data" : "Tutorial/Stroke2.data");
}

void CatApi::sendStrokeVideo() { send(ApiType::StrokeVideo, "stroke/video", strokeVideoParams(charId_)); }

void CatApi::sendGardenCharacter() {
    send(ApiType::GardenCharacter, "garden/character", {{"char_ids", fmt::format("[{}]", charId_)}});
}

void CatApi::setup(const ValueMap& answer) {
    useFood_ = false;
    switch (apiType_) {
        case ApiType::GardenFood: applyFood(answer); break;
        case ApiType::MessageRead: Backyard::getInstance()->isGetCatMessageNormal = false; break;
        case ApiType::Stroke: applyStroke(answer); break;
        case ApiType::StrokeAdd:
            applyStrokeTime(answer);
            replaceTables(answer, {"items"});
            refreshCoins();
            break;
        case ApiType::StrokeVideo: applyStrokeTime(answer); break;
        case ApiType::GardenCharacter: applyAppearances(answer); break;
        case ApiType::None: break;
    }
    completedCallback(apiType_);
}

void CatApi::applyFood(const ValueMap& answer) {
    const Id foodId = getDataLL(answer, "food_id");
    if (TFoodDao::getInstance()->isById(foodId)) addFood(foodId, -1);

    if (const auto food = placedFood(answer)) {
        // Other food draws other cats, whose cut-ins are shown afresh.
        const Id previous = Presenter::current().getGardenFood().food_id;
        if (previous != MFood().food_id && previous != foodId) PlatformUtils::getInstance()->clearCatWord();
        Presenter::current().setGardenFood(*food);
    }
    // The answer lists every visit, those the food draws among them. It is kept as the home's list is, or the
    // app's return from the background would rebuild the visits without them and the cats would never come.
    if (carriesList(answer, "appears")) {
        setAppear(getDataVec(answer, "appears"));
        updateCharDispDataList(getAppear());
    }
    // An answer that names no food has put none out.
    if (!carries(answer, "food_id")) return;
    postFoodNotification(getDataLL(answer, "end_at"));
    useFood_ = true;
}

void CatApi::updateCharDispDataList(const ValueVector& visits) {
    charDispDataList_.clear();
    charId_ = 0;
    for (const Value& fields : visits) {
        const Id charId = getDataLL(fields.asValueMap(), "char_id");
        TCharacter visit = TCharacterDao::getInstance()->selectById(charId);
        visit.setup(fields.asValueMap());

        auto entry = std::ranges::find(charDispDataList_, charId, &CharDispDataList::value_type::first);
        if (entry == charDispDataList_.end()) entry = charDispDataList_.emplace(entry, charId, Visits());
        entry->second.push_back(visit);
    }
    for (auto& entry : charDispDataList_) std::ranges::stable_sort(entry.second, {}, &TCharacter::start_at);
}

CatApi::Visits CatApi::getTCharacterList() const {
    const double clockOffset = PlatformUtils::getInstance()->getDefServerTime();
    Visits current;
    for (const auto& entry : charDispDataList_) {
        if (const TCharacter* visit = firstUnfinished(entry.second, clockOffset)) current.push_back(*visit);
    }
    std::ranges::stable_sort(current, {}, &TCharacter::start_at);
    return current;
}

TCharacter CatApi::getTCharacter(Id charId) const {
    const auto entry = std::ranges::find(charDispDataList_, charId, &CharDispDataList::value_type::first);
    const TCharacter* visit = entry == charDispDataList_.end() ? nullptr : firstUnfinished(entry->second, 0);
    return visit ? *visit : TCharacter();
}

void CatApi::updateIsAppearCharDispDataList(const TCharacter& visit) {
    for (auto& entry : charDispDataList_) {
        const auto same = std::ranges::find_if(entry.second, [&visit](const TCharacter& other) {
            return other.char_id == visit.char_id && other.start_at == visit.start_at && other.end_at == visit.end_at;
        });
        if (same != entry.second.end()) same->is_appear = 1;
    }
}

void CatApi::makeCatMessage(bool fromHome) {
    updateCharDispDataList(appear_);
    Backyard::getInstance()->makeCatMessage(appear_, fromHome);
}

}  // namespace Network
