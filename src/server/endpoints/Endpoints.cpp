/*
 * Builds the tables and rows that endpoints put into their answers, and checks a request's digest.
 * withLists picks a builder for each list asked for; the builder walks one of the account's
 * containers and returns a fresh JSON array, stored under a fixed key. The player is only read
 * here, so an endpoint must finish its own changes first, or the game would receive old figures.
 */
#include "server/endpoints/Endpoints.h"

#include "util/Hash.h"

namespace server {
namespace {

// The kind names both columns: the entry 7 → 3 with kind "food" becomes {"food_id": 7, "food_num":
// 3}.
Json counts(const std::map<Id, Count>& table, const std::string& kind) {
    Json rows = Json::array();
    for (const auto& [id, count] : table) rows.push_back({{kind + "_id", id}, {kind + "_num", count}});
    return rows;
}

Json equips(const Account& account) {
    Json rows = Json::array();
    for (const auto& [serial, equip] : account.equips) rows.push_back(equip);
    return rows;
}

Json characters(const Player& player) {
    Json rows = Json::array();
    for (const auto& [id, cat] : player.account.cats) rows.push_back(describeCat(player, cat));
    return rows;
}

Json grows(const Account& account) {
    Json rows = Json::array();
    for (const auto& [id, readyAt] : account.fields) rows.push_back({{"grow_id", id}, {"grow_start_at", readyAt}});
    return rows;
}

Json appears(const Player& player) {
    Json rows = Json::array();
    for (const Visit& visit : player.account.visits) {
        // A cat out on an errand is hidden from visits that are running or still to come, but its
        // finished visits stay in the list.
        if (visit.end_at > player.now && player.errandOf(visit.char_id) != 0) continue;
        Json row = visit;
        // The game makes its first row of a cat from the visit.
        if (!player.account.cats.contains(visit.char_id)) {
            row["level"] = 1;
            row["costume_id"] = player.masters["character_master"].get({{"char_id", visit.char_id}})["costume_id"];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

bool Call::isSigned(const std::string& before, const std::string& after) const {
    // Comparing digests of the two keeps the time taken from telling how much of a guess was right.
    return Util::sha256(form.text("h")) == Util::sha256(Util::sha256(before + form.text("t") + after));
}

Json withLists(Json answer, const Player& player, std::initializer_list<List> lists) {
    const Account& account = player.account;
    for (const List list : lists) {
        switch (list) {
            case List::Items: answer["items"] = counts(account.items, "item"); break;
            case List::Foods: answer["foods"] = counts(account.foods, "food"); break;
            case List::Presents: answer["presents"] = counts(account.presents, "present"); break;
            case List::Equips: answer["equips"] = equips(account); break;
            case List::Characters: answer["characters"] = characters(player); break;
            case List::Grows: answer["grows"] = grows(account); break;
            case List::Appears: answer["appears"] = appears(player); break;
        }
    }
    return answer;
}

Json describeCat(const Player& player, const Cat& cat) {
    // The stored cat is the base; the figures that depend on the rest of the player are worked out
    // anew and set on top.
    Json row = cat;
    row["atk"] = player.powerOf(cat);
    row["quest_id"] = player.errandOf(cat.char_id);
    row["is_new"] = player.knows(cat.char_id) ? 0 : 1;
    return row;
}

Json describeMission(const Player& player, const Mission& mission) {
    Json row = mission;
    if (player.categoryOf(mission) == MissionCategory::Order && mission.completed_at == 0) {
        // An open order shows the presents held now, capped at the target: 8 held of 5 wanted
        // gives 5. Once completed, the stored row stands.
        const Row& order = player.masterOf(mission);
        const Count held = player.held(ObjectType::Present, order["condition_filter"]);
        row["progress"] = std::min(held, order["condition_value"]);
    }
    return row;
}

}  // namespace server
