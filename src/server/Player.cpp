/*
 * Applies the game's rules to one player's account: belongings, clothes, cats and their visits,
 * errands and missions. Things come in through `add`, directly or behind the limit check of
 * `give`, and counted things go out through `take`. Serving a meal plans the visits ahead of time,
 * filling a cat's gauge can open an order, and completing an order raises the cat's level. The
 * methods change the account in place and break off by throwing, sometimes after earlier changes,
 * so the caller must not keep an account from a failed request.
 */
#include "server/Player.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr Count kCoinLimit = 9'999'999;
constexpr Count kItemLimit = 9'999;
constexpr Count kFoodLimit = 999;
constexpr Count kPresentLimit = 100;
constexpr Count kEquipLimit = 500;

// Multiplied by a liking's rank: rank 3 gives a chance of 54 percent.
constexpr Count kVisitPercentPerLiking = 18;
constexpr UnixTime kFirstGuestDelay = 3;
constexpr UnixTime kLatestArrival = 5 * 60;
constexpr UnixTime kShortestStay = 10 * 60;
constexpr UnixTime kStayPerLiking = 5 * 60;
constexpr UnixTime kShortestAbsence = 10 * 60;
constexpr UnixTime kLongestAbsence = 40 * 60;
// Messages of this type are left out when a visit is planned.
constexpr int kAdvertisementMessage = 4;

/// The table that counts things of this type, if there is one.
template <class AnyAccount>
auto* countsOf(AnyAccount& account, ObjectType type) {
    // Works for a const account as well, and then gives a pointer to const.
    return type == ObjectType::Item      ? &account.items
           : type == ObjectType::Food    ? &account.foods
           : type == ObjectType::Present ? &account.presents
                                         : nullptr;
}

bool isGoods(const Reward& reward) {
    const ObjectType type = reward.object_type;
    return type == ObjectType::Item || type == ObjectType::Equip || type == ObjectType::Food ||
           type == ObjectType::Present;
}

}  // namespace

Count Player::held(ObjectType type, Id id) const {
    const auto* counts = countsOf(account, type);
    // Looks before it reads, so that asking adds no entry. Clothes are not counted in these tables
    // and give 0.
    return counts && counts->contains(id) ? counts->at(id) : 0;
}

Count Player::room(ObjectType type, Id id) const {
    const bool isCoin = id == masters.paidCoin() || id == masters.freeCoin();
    // `add` does not check limits, so a count may stand above its limit: 10,005 of 9,999 leaves
    // room for 0, not for -6.
    const auto under = [](Count limit, Count count) { return std::max<Count>(0, limit - count); };
    switch (type) {
        case ObjectType::Item: return under(isCoin ? kCoinLimit : kItemLimit, held(type, id));
        case ObjectType::Food: return under(kFoodLimit, held(type, id));
        case ObjectType::Present: return under(kPresentLimit, held(type, id));
        // The limit covers all clothes together, whatever their id.
        case ObjectType::Equip: return under(kEquipLimit, std::ssize(account.equips));
        default: return std::numeric_limits<Count>::max();
    }
}

void Player::give(const Reward& reward) {
    require(fits(reward), "over the holding limit", Status::OverLimit);
    add(reward);
}

// Adds without looking at the limits; callers that must respect them use `give` or ask `fits`
// first.
void Player::add(const Reward& reward) {
    const Id id = reward.object_id;
    switch (reward.object_type) {
        case ObjectType::Item:
        case ObjectType::Food:
        // Creates the entry when there is none. The number may be negative, which is how `take`
        // removes things.
        case ObjectType::Present: (*countsOf(account, reward.object_type))[id] += reward.object_num; break;
        case ObjectType::Equip:
            // Each piece becomes an entry of its own with a new serial, since pieces are worn,
            // marked and discarded singly.
            for (Count i = 0; i < reward.object_num; ++i) {
                // The game keeps a serial in 32 bits.
                require(account.lastEquipSerial < std::numeric_limits<std::int32_t>::max(), "no serial is left");
                const Id serial = ++account.lastEquipSerial;
                const Count atk = masters["equip_master"].get({{"equip_id", id}})["atk"];
                account.equips[serial] = {.serial_id = serial, .equip_id = id, .atk = atk};
            }
            break;
        case ObjectType::Costume: account.costumes.insert(id); break;
        // A story starts as unread. `emplace` leaves an existing entry alone, so a story given
        // twice stays read, and a field below keeps its first time.
        case ObjectType::Story: account.stories.emplace(id, true); break;
        case ObjectType::Quest: account.unlockedQuests.insert(id); break;
        case ObjectType::Grow: account.fields.emplace(id, now); break;
    }
}

void Player::take(ObjectType type, Id id, Count count) {
    // A negative count would pass the next check and then add things instead of taking them.
    require(count >= 0, "a count is negative", Status::Malformed);
    require(count <= held(type, id), "too few are held", Status::Unaffordable);
    if (count > 0) add({type, id, -count});
    // Coins that were given are spent before those that were bought.
    account.boughtCoins = std::min(account.boughtCoins, held(ObjectType::Item, masters.paidCoin()));
}

Equip& Player::equip(Id serial) {
    // Without this check the brackets would create an empty piece under the unknown serial.
    require(account.equips.contains(serial), "no such clothes are owned");
    return account.equips[serial];
}

bool Player::isWorn(Id serial) const {
    return std::ranges::any_of(account.cats, [=](const auto& entry) { return entry.second.wears(serial); });
}

Equip Player::discardEquip(Id serial) {
    // A copy, because the entry is erased before the caller gets to see the piece.
    const Equip piece = equip(serial);
    require(!piece.favorite, "the clothes are a favourite");
    require(!isWorn(serial), "the clothes are being worn");
    account.equips.erase(serial);
    return piece;
}

// Checks no limit, so a reward that does not fit can still be sent this way.
void Player::mail(const Reward& reward, const std::string& title) {
    account.mails.push_back(
        {++account.lastMailSerial, reward.object_type, reward.object_id, reward.object_num, title, now});
}

bool Player::isExpired(const Mail& mail) const { return now >= mail.reward_at + masters.constant("mailbox.period"); }

const Row& Player::draw(const Rows& rows) {
    // The rates are weights and need not add up to 100. With 70, 25 and 5 a roll of 80 becomes 10
    // after the first row and -15 after the second, which is drawn. A row with rate 0 cannot be
    // drawn, as it never turns the roll negative.
    Count total = 0;
    for (const Row* row : rows) total += (*row)["rate"];
    Count roll = dice.between(0, total - 1);
    for (const Row* row : rows) {
        roll -= (*row)["rate"];
        if (roll < 0) return *row;
    }
    throw std::runtime_error("there is nothing to draw");
}

Cat& Player::cat(Id id) {
    require(account.cats.contains(id), "the cat has not come yet");
    return account.cats[id];
}

// Gives the cat, making it known first if need be. A cat that is already known comes back
// unchanged, without costumes or story being given again.
Cat& Player::meet(Id id) {
    if (account.cats.contains(id)) return account.cats[id];
    // Comes before any change, so an id without a master row is refused with the account still
    // untouched.
    const Id costume = masters["character_master"].get({{"char_id", id}})["costume_id"];
    for (const Row* own : masters["costume_master"].where({{"char_id", id}})) {
        const Id ownId = (*own)["costume_id"];
        // Own costumes come along only while they are on offer and when no mission has them as its
        // reward. The standard costume is added below in any case.
        if (own->runs(now) && !masters.isLocked(ObjectType::Costume, ownId)) account.costumes.insert(ownId);
    }
    account.costumes.insert(costume);
    if (const Id story = masters.firstStory(id)) add({ObjectType::Story, story});
    return account.cats[id] = {.char_id = id, .costume_id = costume};
}

bool Player::knows(Id cat) const {
    const auto story = account.stories.find(masters.firstStory(cat));
    // The stored flag means unread, so the first story must be both owned and read.
    return story != account.stories.end() && !story->second;
}

// 0 means that the cat is at home.
Id Player::errandOf(Id cat) const {
    for (const Team& team : account.teams) {
        if (std::ranges::count(team.characters, cat) > 0) return team.quest_id;
    }
    return 0;
}

Cat& Player::catAtHome(Id id) {
    require(errandOf(id) == 0, "the cat is away on an errand");
    return cat(id);
}

void Player::wear(Cat& cat, Id serial) {
    constexpr int kHand = 1;
    constexpr int kHead = 2;
    // `equip` refuses a serial that the player does not own before anything is changed.
    const auto type = masters["equip_master"].get({{"equip_id", equip(serial).equip_id}})["type"];
    // Holds for this cat too, so a piece cannot be put on twice. A piece that was in the slot is
    // simply replaced and is free again.
    require(!isWorn(serial), "the clothes are being worn");
    (type == kHand ? cat.equip_weapon : type == kHead ? cat.equip_head : cat.equip_body) = serial;
}

Count Player::powerOf(const Cat& cat) const {
    Count power = 0;
    // `at` throws for an unknown serial. `discardEquip` keeps worn clothes from disappearing, and
    // other code that removes clothes must do the same.
    for (const Id serial : cat.worn()) power += account.equips.at(serial).atk;
    return power;
}

Count Player::friendlyNeeded(const Cat& cat) const {
    return masters["character_level"].get({{"level", cat.level}})["friendly"];
}

// Gives the id of an order that this has just opened, otherwise 0.
Id Player::befriend(Cat& cat, Count amount) {
    const Count needed = friendlyNeeded(cat);
    // What goes over the gauge is lost: 90 of 100 plus 25 gives 100.
    cat.friendly = std::min(needed, cat.friendly + amount);
    if (cat.friendly < needed) return 0;

    // If an order exists for this cat and level, the level waits until the order is completed, and
    // the gauge stays full until then.
    const Row* order = masters["character_mission"].find({{"char_id", cat.char_id}, {"level", cat.level}});
    if (!order) {
        levelUp(cat);
        return 0;
    }
    const Id id = (*order)["mission_id"];
    // `emplace` does not replace an order that is already open, so filling a full gauge again
    // reports nothing new.
    return account.missions.emplace(id, Mission{.mission_id = id}).second ? id : 0;
}

void Player::levelUp(Cat& cat) {
    // At the last level the gauge stays full, which is what makes stroking free.
    if (!masters["character_level"].find({{"level", cat.level + 1}})) return;
    ++cat.level;
    cat.friendly = 0;
}

void Player::serve(Id food) {
    // The lookup refuses an unknown food before the old meal is replaced. The meal must be set
    // before planVisits, which plans up to its end.
    account.meal = {food, now, now + masters["food_master"].get({{"food_id", food}})["duration"]};
    // Drops the visits that the former meal had planned but that have not begun, and those that
    // ended over a day ago. Guests who are here now stay.
    std::erase_if(account.visits,
                  [this](const Visit& visit) { return visit.start_at > now || visit.end_at < now - kDay; });

    Rows likings = masters["food_character_favorite"].where({{"food_id", food}});
    // Best liking first; equal ranks keep the order of the table.
    std::ranges::stable_sort(likings, std::greater{}, [](const Row* liking) { return (*liking)["rank"]; });

    // Each newcomer brings a story, so one a meal is enough.
    bool hasNewcomer = std::ranges::any_of(account.visits, [this](const Visit& visit) {
        // Visits still to come were erased above, so this finds a cat that is here now and has not
        // been met.
        return visit.end_at > now && !account.cats.contains(visit.char_id);
    });
    bool hasGuest = false;
    for (const Row* liking : likings) {
        const Id id = (*liking)["char_id"];
        const Count rank = (*liking)["rank"];
        const bool isNewcomer = !account.cats.contains(id);
        if (rank <= 0 || id == masters.constant("navi.char_id") || errandOf(id) != 0) continue;
        // A cat passed over here or above does not set hasGuest, so the certain visit goes to the
        // next cat that qualifies.
        if (isNewcomer && hasNewcomer) continue;
        // The cat that likes the food best always comes, and at once.
        if (hasGuest && !dice.percent(rank * kVisitPercentPerLiking)) continue;
        planVisits(id, rank, now + dice.between(kFirstGuestDelay, hasGuest ? kLatestArrival : 0));
        hasGuest = true;
        hasNewcomer = hasNewcomer || isNewcomer;
    }
}

void Player::planVisits(Id cat, Count liking, UnixTime firstArrival) {
    // Asks `contains` first, because the brackets alone would enter an unmet cat as one that is
    // known.
    const Count level = account.cats.contains(cat) ? account.cats[cat].level : 1;
    std::vector<Id> messages;
    for (const Row* message : masters["character_message"].where({{"char_id", cat}})) {
        const Row& row = *message;
        // A cat says only what its level has reached; an unmet cat counts as level 1.
        if (row["type"] != kAdvertisementMessage && row["level"] <= level) messages.push_back(row["message_id"]);
    }

    const auto returnAfter = [this](UnixTime left) { return left + dice.between(kShortestAbsence, kLongestAbsence); };
    UnixTime arrival = firstArrival;
    for (const Visit& visit : account.visits) {
        // A cat that is still here from an earlier meal must leave and stay away for a while
        // first, or its visits would overlap.
        if (visit.char_id == cat && visit.end_at > now) arrival = returnAfter(visit.end_at);
    }
    // Only the arrival has to fall within the meal; the last stay may run past its end. Each round
    // moves the arrival on by at least 20 minutes, 10 of stay and 10 of absence, which ends the
    // loop.
    while (arrival < account.meal.end_at) {
        // A liking of 3 gives a stay of 10 to 25 minutes.
        const UnixTime stay = kShortestStay + dice.between(0, liking * kStayPerLiking);
        // Message 0 stands for none.
        account.visits.push_back({cat, arrival, arrival + stay, messages.empty() ? 0 : dice.pick(messages)});
        arrival = returnAfter(arrival + stay);
    }
}

void Player::refreshMissions() {
    if (!account.tutorialGranted) return;
    // Must be compared before the stored day is overwritten in the next line.
    const bool isNewDay = account.missionDay != today.day;
    account.missionDay = today.day;

    auto& missions = account.missions;
    std::erase_if(missions, [&](const auto& entry) {
        const Row* master = masters["mission_master"].find({{"mission_id", entry.first}});
        // Has to come first: categoryOf would refuse the whole request for a mission that has left
        // the table.
        if (!master) return true;
        const MissionCategory category = categoryOf(entry.second);
        // Daily missions start afresh on a new day, whether completed or not.
        if (category == MissionCategory::Daily && isNewDay) return true;
        // Orders do not run out. Completed missions stay after their period, so they are not
        // handed out again and still open those that need them.
        return category != MissionCategory::Order && entry.second.completed_at == 0 && !master->runs(now);
    });

    // Adds what is due today, before the login is recorded below, so that new missions count it as
    // well. Orders are left to `befriend` and the tutorial.
    for (const Row& master : masters["mission_master"]) {
        const Id id = master["mission_id"];
        const Id before = master["need_mission_id"];
        const bool isDue = master.runs(now) && (master["weekday"] == 0 || master["weekday"] == today.weekday) &&
                           (before == 0 || (missions.contains(before) && missions[before].completed_at != 0));
        if (isDue && static_cast<MissionCategory>(master["category"]) != MissionCategory::Order) {
            // Leaves a mission that the player already has, with its progress, as it is.
            missions.emplace(id, Mission{.mission_id = id});
        }
    }

    // A player who plays on past midnight has been here on the new day too.
    if (isNewDay) record(Deed::LogIn, 0);
}

void Player::record(Deed deed, Id subject, Count count) {
    for (auto& [id, mission] : account.missions) {
        // An achieved mission waits to be collected and counts no further. Orders are settled by
        // the presents handed over, not by progress.
        if (mission.status != MissionStatus::InProgress || categoryOf(mission) == MissionCategory::Order) continue;
        const Row& master = masterOf(mission);
        // 0 accepts any subject.
        const Id filter = master["condition_filter"];
        if (static_cast<Deed>(master["condition_type"]) == deed && (filter == 0 || filter == subject)) {
            setProgress(mission, mission.progress + count);
        }
    }
}

void Player::setProgress(Mission& mission, Count progress) {
    const Count goal = masterOf(mission)["condition_value"];
    // With a goal of 10, a progress of 12 is kept as 10 and the mission is achieved.
    mission.progress = std::min(progress, goal);
    mission.status = progress >= goal ? MissionStatus::Achieved : MissionStatus::InProgress;
    if (progress >= goal) mission.is_new = 1;
}

const Row& Player::masterOf(const Mission& mission) const {
    // Throws for a mission that is no longer in the table; refreshMissions is what removes those.
    return masters["mission_master"].get({{"mission_id", mission.mission_id}});
}

MissionCategory Player::categoryOf(const Mission& mission) const {
    return static_cast<MissionCategory>(masterOf(mission)["category"]);
}

std::vector<Reward> Player::rewardsOf(const Mission& mission) const {
    std::vector<Reward> rewards;
    for (const Row* row : masters["mission_reward"].where({{"mission_id", mission.mission_id}})) {
        rewards.push_back(row->reward());
    }
    return rewards;
}

bool Player::complete(Mission& mission) {
    const Row& master = masterOf(mission);
    require(mission.status != MissionStatus::Completed, "the mission is already completed");
    if (categoryOf(mission) == MissionCategory::Order) {
        // An order needs no earlier progress: `handOver` takes the presents now, and throws if
        // there are too few before the mission is marked as completed.
        handOver(master);
    } else {
        require(mission.status == MissionStatus::Achieved, "the mission is not achieved");
    }
    mission = {mission.mission_id, MissionStatus::Completed, master["condition_value"], 0, now};

    // The game does not take clothes from a mission's answer, and knows only "all at once" or "all by mail".
    const std::vector<Reward> rewards = rewardsOf(mission);
    // Each reward is checked against the limits on its own, before any of them is added.
    const bool byMail = std::ranges::any_of(
        rewards, [this](const Reward& reward) { return reward.object_type == ObjectType::Equip || !fits(reward); });
    for (const Reward& reward : rewards) {
        // Even then only goods go by mail. Costumes, stories, errands and fields have no limit and
        // are added at once.
        if (byMail && isGoods(reward)) {
            mail(reward, "ミッション「" + master.text("title") + "」の報酬です");
        } else {
            add(reward);
        }
    }
    return byMail;
}

void Player::handOver(const Row& order) {
    // Comes first, so that with too few presents held nothing is counted and no level is gained.
    take(ObjectType::Present, order["condition_filter"], order["condition_value"]);
    // Giving the presents also counts towards other missions that ask for it.
    record(Deed::GivePresent, order["condition_filter"], order["condition_value"]);
    // This is the level that `befriend` held back when it opened the order.
    levelUp(cat(masters["character_mission"].get({{"mission_id", order["mission_id"]}})["char_id"]));
}

void Player::grantTutorial() {
    if (account.tutorialGranted) return;
    // Has to be set before the end of this method, where refreshMissions does nothing without it.
    account.tutorialGranted = true;

    // The cat must be known before it can wear anything and before its order can raise its level.
    Cat& first = meet(masters.constant("tutorial.char_id"));
    account.favoriteCat = first.char_id;

    add({ObjectType::Equip, masters.constant("tutorial.gacha.equip_id")});
    // lastEquipSerial is the piece just added, so no other clothes may be given between these two
    // lines.
    wear(first, account.lastEquipSerial);

    const Id orderId = masters.constant("tutorial.mission_id");
    Mission& order = account.missions[orderId] = {.mission_id = orderId};
    // Gives exactly the presents that the order asks for, so that completing it in the next line
    // can take them.
    add({ObjectType::Present, masterOf(order)["condition_filter"], masterOf(order)["condition_value"]});
    complete(order);
    // Marks the stories given so far as read. It comes before the start kit, whose stories
    // therefore stay unread.
    for (auto& [id, unread] : account.stories) unread = false;

    for (const Row& field : masters["grow_master"]) {
        if (!masters.isLocked(ObjectType::Grow, field["grow_id"])) add({ObjectType::Grow, field["grow_id"]});
    }
    for (const Row& gift : masters["start_kit"]) {
        // A gift without a title goes straight into the account, with no look at the limits; one
        // with a title waits in the mailbox.
        if (gift.text("mail_title").empty()) {
            add(gift.reward());
        } else {
            mail(gift.reward(), gift.text("mail_title"));
        }
    }

    // The tutorial's cat is still at its meal when the real game begins.
    account.visits = {{.char_id = first.char_id, .start_at = now, .end_at = now + 2 * kShortestStay, .is_appear = 1}};
    // The visit above begins at `now`, so `serve` keeps it, and if this cat is planned again it
    // comes only after those 20 minutes and an absence.
    serve(masters.constant("tutorial.food_id"));
    refreshMissions();
}

}  // namespace server
