#pragma once

#include <string>

#include "server/Account.h"
#include "server/Calendar.h"
#include "server/Dice.h"
#include "server/Masters.h"

namespace server {

/// What a mission counts: its "condition_type".
enum class Deed { LogIn = 1, Harvest, Cook, Strengthen, FinishErrand, Draw, Stroke, MakePresent, GivePresent };

enum class MissionCategory { Normal = 1, Daily = 2, Order = 3 };

/// An account under the game's rules, for the length of one request.
class Player {
public:
    Player(Account& account, const Masters& masters, Dice& dice, UnixTime now)
        : account(account), masters(masters), dice(dice), now(now), today(now) {}

    Account& account;
    const Masters& masters;
    Dice& dice;
    const UnixTime now;
    const Date today;

    // Belongings.

    Count held(ObjectType type, Id id) const;
    /// How many more fit under the holding limit.
    Count room(ObjectType type, Id id) const;
    bool fits(const Reward& reward) const { return reward.object_num <= room(reward.object_type, reward.object_id); }
    /// Refuses the request when the reward does not fit.
    void give(const Reward& reward);
    /// Gives whatever the holding limit.
    void add(const Reward& reward);
    /// Refuses the request when the player has too few.
    void take(ObjectType type, Id id, Count count);
    void pay(Id item, Count count) { take(ObjectType::Item, item, count); }
    Equip& equip(Id serial);
    bool isWorn(Id serial) const;
    /// Takes away a piece that is neither worn nor a favourite.
    Equip discardEquip(Id serial);

    void mail(const Reward& reward, const std::string& title);
    bool isExpired(const Mail& mail) const;

    /// One of the rows, by the weights in their "rate".
    const Row& draw(const Rows& rows);

    // Cats.

    Cat& cat(Id id);
    Cat& meet(Id id);
    /// Whether the cat's first story has been read.
    bool knows(Id cat) const;
    /// The errand that the cat is away on, or 0.
    Id errandOf(Id cat) const;
    /// The cat, which must not be away.
    Cat& catAtHome(Id id);
    /// Puts a piece that nobody wears into its slot.
    void wear(Cat& cat, Id serial);
    /// The strength of what the cat wears.
    Count powerOf(const Cat& cat) const;
    Count friendlyNeeded(const Cat& cat) const;
    /// Returns the order that the cat gives now that its gauge is full, or 0.
    Id befriend(Cat& cat, Count amount);
    void levelUp(Cat& cat);

    // The garden.

    /// Puts a food out and plans who comes for it.
    void serve(Id food);

    // Missions.

    /// Opens the missions that are due, drops those that are over and starts the daily ones afresh on a new day.
    void refreshMissions();
    void record(Deed deed, Id subject, Count count = 1);
    void setProgress(Mission& mission, Count progress);
    const Row& masterOf(const Mission& mission) const;
    MissionCategory categoryOf(const Mission& mission) const;
    std::vector<Reward> rewardsOf(const Mission& mission) const;
    /// Completes a mission or hands an order over. Returns whether its goods went to the present box.
    bool complete(Mission& mission);

    /// The tutorial is played against canned answers; this gives the account what the player saw there.
    void grantTutorial();

private:
    void planVisits(Id cat, Count liking, UnixTime firstArrival);
    void handOver(const Row& order);
};

}  // namespace server
