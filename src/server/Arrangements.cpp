/*
 * Puts an account into a chosen state from short lines of text such as "cat 12 3". `arrange`
 * splits a line into a name and numbers, finds the name in `kArrangements` and calls that entry on
 * the player. `stockReturningPlayer` sets the basic fields itself and then runs the lines of the
 * `returning_player` master through `arrange`. Changes are made to the account in memory, and
 * saving it is left to the caller.
 */
#include "server/Arrangements.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace server {
namespace {

constexpr UnixTime kArrangedStay = 60 * 60;

/// The numbers after an arrangement's name.
struct Numbers {
    std::vector<std::int64_t> given;

    // Brackets are for a number that the line must give, parentheses for one that has a fallback.
    // Index 0 is the first number after the name.
    std::int64_t operator[](std::size_t index) const {
        if (index >= given.size()) throw std::invalid_argument("a number is missing");
        return given[index];
    }
    std::int64_t operator()(std::size_t index, std::int64_t fallback) const {
        return index < given.size() ? given[index] : fallback;
    }
};

// Takes away all that is held before adding, so the count is set and not raised: with 30 held and
// 50 asked for, 30 go and 50 come.
void setCount(Player& player, ObjectType type, const std::string& kind, const Numbers& n) {
    player.masters[kind + "_master"].get({{kind + "_id", n[0]}});
    player.take(type, n[0], player.held(type, n[0]));
    player.add({type, n[0], n[1]});
}

/// Pieces of one kind, or of every kind in turn when `kind` is 0.
void addClothes(Player& player, Count count, Id kind) {
    const Rows kinds = player.masters["equip_master"].where({});
    for (Count i = 0; i < count; ++i) {
        // With 3 kinds and 5 pieces, the rows taken are 0, 1, 2, 0, 1.
        player.add({ObjectType::Equip, kind != 0 ? kind : (*kinds.at(i % kinds.size()))["equip_id"]});
    }
}

void addMail(Player& player, Count count, const Reward& reward, UnixTime age) {
    for (Count i = 0; i < count; ++i) {
        player.mail(reward, "すずからの贈りものです");
        // `back()` is the mail that was just added. A positive age moves its time that many
        // seconds into the past.
        player.account.mails.back().reward_at -= age;
    }
}

/// Makes a cat known, with the orders below `level` handed over and their stories read.
void raiseCat(Player& player, Id id, Count level, Count friendly) {
    Cat& cat = player.meet(id);
    player.account.stories[player.masters.firstStory(id)] = false;
    for (const Row* order : player.masters["character_mission"].where({{"char_id", id}})) {
        const Mission done{(*order)["mission_id"], MissionStatus::Completed, 0, 0, player.now};
        // Erased before the level is checked, so orders at or above `level` lose any earlier
        // record. With level 3, the orders of levels 1 and 2 end up completed and the rest have no
        // entry.
        player.account.missions.erase(done.mission_id);
        if ((*order)["level"] >= level) continue;
        player.account.missions[done.mission_id] = done;
        for (const Reward& reward : player.rewardsOf(done)) {
            // Of an order's rewards only the stories are given, marked as read; the others are
            // passed over.
            if (reward.object_type == ObjectType::Story) player.account.stories[reward.object_id] = false;
        }
    }
    cat.level = level;
    // Friendship is counted from nothing, not on top of what the cat had. The level is already the
    // new one when `befriend` runs.
    cat.friendly = 0;
    player.befriend(cat, friendly);
}

void addVisit(Player& player, Id cat, UnixTime delay, UnixTime stay) {
    player.masters["character_master"].get({{"char_id", cat}});
    const Row* message = player.masters["character_message"].find({{"char_id", cat}});
    // Drops every earlier stay of this cat, past or planned, so that the new one is its only
    // visit.
    std::erase_if(player.account.visits, [=](const Visit& visit) { return visit.char_id == cat; });
    // A delay of 600 plans a visit that starts in ten minutes and has not appeared yet. With no
    // delay it starts now, and counts as appeared only if the player knows the cat.
    player.account.visits.push_back({.char_id = cat,
                                     .start_at = player.now + delay,
                                     .end_at = player.now + delay + stay,
                                     .message_id = message ? (*message)["message_id"] : 0,
                                     .is_appear = delay <= 0 && player.knows(cat)});
}

void emptyGarden(Player& player) {
    player.account.visits.clear();
    player.account.meal = {};
}

// Hearts are not stored; they follow from the time at which they are full again. With a maximum of
// 5 and 600 seconds a heart, 3 hearts put that time 1200 seconds ahead.
void setHearts(Player& player, Id cat, Count hearts) {
    const Masters& masters = player.masters;
    player.cat(cat).stroke_at =
        player.now + (masters.constant("stroke.max") - hearts) * masters.constant("stroke.time");
}

void setMission(Player& player, Id id, const Numbers& n) {
    // The fresh record discards earlier progress. Without a second number, the progress is set to
    // the mission's full condition value.
    Mission& mission = player.account.missions[id] = {.mission_id = id};
    player.setProgress(mission, n(1, player.masterOf(mission)["condition_value"]));
}

using Arrangement = void (*)(Player&, const Numbers&);

// Fallbacks for numbers left out stand here: "mail 3" sends three mails, each with 100 of the free
// coin. The lambdas must not capture anything, or they would not convert to the plain function
// pointer.
constexpr std::pair<std::string_view, Arrangement> kArrangements[] = {
    {"item", [](Player& p, const Numbers& n) { setCount(p, ObjectType::Item, "item", n); }},
    {"food", [](Player& p, const Numbers& n) { setCount(p, ObjectType::Food, "food", n); }},
    {"present", [](Player& p, const Numbers& n) { setCount(p, ObjectType::Present, "present", n); }},
    {"clothes", [](Player& p, const Numbers& n) { addClothes(p, n[0], n(1, 0)); }},
    {"mail",
     [](Player& p, const Numbers& n) {
         addMail(p, n[0], {static_cast<ObjectType>(n(1, 1)), n(2, p.masters.freeCoin()), n(3, 100)}, n(4, 0));
     }},
    {"no-mail", [](Player& p, const Numbers&) { p.account.mails.clear(); }},
    {"cat", [](Player& p, const Numbers& n) { raiseCat(p, n[0], n(1, 1), n(2, 0)); }},
    {"wear", [](Player& p, const Numbers& n) { p.wear(p.cat(n[0]), n[1]); }},
    {"hearts", [](Player& p, const Numbers& n) { setHearts(p, n[0], n[1]); }},
    {"visit", [](Player& p, const Numbers& n) { addVisit(p, n[0], n(1, 0), n(2, kArrangedStay)); }},
    {"empty-garden", [](Player& p, const Numbers&) { emptyGarden(p); }},
    {"field", [](Player& p, const Numbers& n) { p.account.fields[n[0]] = p.now + n(1, 0); }},
    {"errand",
     [](Player& p, const Numbers& n) {
         p.add({ObjectType::Quest, n[0]});
     }},
    {"story", [](Player& p, const Numbers& n) { p.account.stories[n[0]] = true; }},
    {"mission", [](Player& p, const Numbers& n) { setMission(p, n[0], n); }},
    {"login-bonus", [](Player& p, const Numbers&) { p.account.lastLoginDay = 0; }},
    {"tutorial", [](Player& p, const Numbers& n) { p.account.tutorial = static_cast<int>(n[0]); }},
    {"birthday", [](Player& p, const Numbers& n) { p.account.birthday = std::to_string(n[0]); }},
    {"spent", [](Player& p, const Numbers& n) { p.account.spending[p.today.month()] = n[0]; }},
};

}  // namespace

void stockReturningPlayer(Player& player) {
    Account& account = player.account;
    const Masters& masters = player.masters;
    account.name = "こはる";
    account.birthday = "199504";
    account.tutorial = kTutorialDone;
    account.lastLoginDay = player.today.day;
    player.grantTutorial();

    for (const Row* material : masters["item_master"].where({{"type", kMaterialItemType}})) {
        account.items[(*material)["item_id"]] = 50;
    }
    for (const Row& food : masters["food_master"]) account.foods[food["food_id"]] = 5;
    for (const Row& present : masters["present_master"]) account.presents[present["present_id"]] = 2;
    // As many pieces as there are kinds, taken in turn, makes one of each.
    addClothes(player, std::ssize(masters["equip_master"].where({})), 0);

    // Has to come before the lines below, or the visits that they arrange would be wiped as well.
    account.visits.clear();
    for (const Row& row : masters["returning_player"]) arrange(player, row.text("arrangement"));
}

void arrange(Player& player, std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string name;
    words >> name;
    const Numbers numbers{{std::istream_iterator<std::int64_t>(words), {}}};
    const auto found = std::ranges::find(kArrangements, name, &std::pair<std::string_view, Arrangement>::first);
    try {
        if (found == std::end(kArrangements)) throw std::invalid_argument("no such arrangement");
        // Reading numbers stops at the first word that is not one. In "cat 12 x" the stream then
        // stands before its end, and the line is refused before anything changes.
        if (!words.eof()) throw std::invalid_argument("only numbers may follow");
        found->second(player, numbers);
    } catch (const std::exception& error) {
        // An entry may have changed part of the account before it threw, so a caller should not
        // save after this exception.
        throw std::invalid_argument("cannot arrange \"" + std::string(line) + "\": " + error.what());
    }
}

}  // namespace server
