/*
 * Sends teams of cats on errands and settles what they bring home. A start stores the team with
 * its motivation and return time in the account; completing or retiring takes it out again. Both
 * start and completion build a Party, which combines the cats' power, the skills of their clothes
 * and the errand's master row into a duration, rates and dice rolls. Those figures are not stored
 * with the team, so the outcome depends on the cats and clothes as they are at completion.
 */
#include <algorithm>
#include <cmath>

#include "server/Formulas.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

constexpr Id kMostTeams = 3;
constexpr std::size_t kLargestTeam = 3;
constexpr int kPerMille = 1000;
constexpr int kFavouredCatBonus = 50;

// These numbers go to the game as "result", so they must not be renumbered.
enum class Outcome { Perfect = 1, Success = 2, Fail = 3 };
// The numbers are matched against the "effect_type" column. They count up from 1, so MoreOfItem is
// 5, and an effect inserted in the middle would shift those after it.
enum class Effect { ShorterTime = 1, MorePerfect, ExtraPieces, MoreFreeCoin, MoreOfItem };

/// A team on an errand, with the figures that its cats and their clothes give it.
class Party {
public:
    Party(Player& player, const Team& team)
        : player_(player),
          cats_(team.characters),
          quest_(player.masters["quest_master"].get({{"quest_id", team.quest_id}})) {
        Count power = 0;
        for (const Id id : cats_) {
            const Cat& cat = player.cat(id);
            power += player.powerOf(cat);
            for (const Id serial : cat.worn()) addSkillOf(player.equip(serial));
        }
        // The factor applies to the team's sum, and the result is rounded up: cats of 100 and 150
        // with a factor of 1.05 give 262.5, so 263.
        power_ = std::ceil(static_cast<double>(power) * chemistryFactor(player.masters["quest_chemistry"], cats_));
    }

    const Row& quest() const { return quest_; }
    UnixTime duration() const { return shortenedDuration(quest_["duration"], total(Effect::ShorterTime)); }
    double failRate() const { return slide("rate_fail_min", "rate_fail_max", power_); }

    std::vector<Id> skillIds() const {
        std::vector<Id> ids;
        for (const Row* skill : skills_) ids.push_back((*skill)["skill_id"]);
        return ids;
    }

    Outcome rollOutcome() {
        // Power beyond the errand's "rate" would carry both rates past their strong ends, so it is
        // capped before they are worked out.
        const double power = std::min(power_, static_cast<double>(quest_["rate"]));
        const double fail = slide("rate_fail_min", "rate_fail_max", power);
        // The strong end is the "max" column here but the "min" column for failing, since the two
        // rates are meant to move in opposite directions.
        double perfect = slide("rate_perfect_max", "rate_perfect_min", power);
        // The skills count in percent and the roll in per mille, so a total of 5 adds 50.
        const Count morePerfect = total(Effect::MorePerfect) * kPerMille / 100;  // whole per mille
        perfect += static_cast<double>(morePerfect);
        for (const Id favoured : quest_.ids("good_chars")) {
            if (std::ranges::count(cats_, favoured) > 0) perfect += kFavouredCatBonus;
        }
        const auto roll = static_cast<double>(player_.dice.between(0, kPerMille - 1));
        // Failing takes the lowest numbers, perfect the next and plain success the rest. With fail
        // 200 and perfect 150, rolls 0 to 199 fail, 200 to 349 are perfect and 350 to 999 succeed.
        // If the two add up to more than 1000, perfect loses the excess and failing keeps its full
        // share.
        return roll < fail ? Outcome::Fail : roll < fail + perfect ? Outcome::Perfect : Outcome::Success;
    }

    std::vector<Reward> rollRewards(Outcome outcome) {
        std::vector<Reward> rewards = rollFinds(rollRange("reward", outcome));
        // Every extra piece goes to a find picked at random, so one find may gain several. Without
        // finds there is nothing to add to, and the index range would be empty.
        for (Count i = 0; i < total(Effect::ExtraPieces) && !rewards.empty(); ++i) {
            ++rewards[player_.dice.between(0, std::ssize(rewards) - 1)].object_num;
        }
        for (Reward& reward : rewards) {
            Count percent = 0;
            // For this effect "effect_value1" holds the item's id and "effect_value2" the
            // percentage, so total(), which sums the first, cannot be used. Percentages for the
            // same item are added together before the count is raised once.
            for (const Row* skill : with(Effect::MoreOfItem)) {
                if ((*skill)["effect_value1"] == reward.object_id) percent += (*skill)["effect_value2"];
            }
            reward.object_num = raised(reward.object_num, percent);
        }
        // The coins join the list last, so neither the extra pieces nor the item bonuses above
        // touch them.
        const Count coins = raised(rollRange("foxtail", outcome), total(Effect::MoreFreeCoin));
        if (coins > 0) rewards.push_back({ObjectType::Item, player_.masters.freeCoin(), coins});
        return rewards;
    }

private:
    // Rounds up in whole numbers: 3 raised by 10 percent is (330 + 99) / 100 = 4. A count of 0
    // stays 0, and so does any count at 0 percent.
    static Count raised(Count count, Count percent) { return (count * (100 + percent) + 99) / 100; }

    void addSkillOf(const Equip& piece) {
        const Id id = player_.masters["equip_master"].get({{"equip_id", piece.equip_id}})["skill_id"];
        // A piece whose skill has no row adds nothing. The same skill on two pieces is listed
        // twice and counts twice.
        if (const Row* skill = player_.masters["skill_master"].find({{"skill_id", id}})) skills_.push_back(skill);
    }

    Rows with(Effect effect) const {
        Rows skills = skills_;
        std::erase_if(skills, [=](const Row* skill) { return static_cast<Effect>((*skill)["effect_type"]) != effect; });
        return skills;
    }

    Count total(Effect effect) const {
        Count sum = 0;
        for (const Row* skill : with(effect)) sum += (*skill)["effect_value1"];
        return sum;
    }

    /// A rate that moves from one column's value at no power to the other's at the errand's "rate".
    double slide(std::string_view whenStrong, std::string_view whenWeak, double power) const {
        const auto strong = static_cast<double>(quest_[whenStrong]);
        const auto full = static_cast<double>(quest_["rate"]);
        // With 100 when strong, 500 when weak and a "rate" of 1000, a power of 750 gives 100 + 400
        // / 1000 * 250 = 200. A "rate" of 0 or less would break the division, so any power then
        // counts as strong.
        return full <= 0 ? strong : strong + (static_cast<double>(quest_[whenWeak]) - strong) / full * (full - power);
    }

    Count rollRange(const std::string& kind, Outcome outcome) {
        const std::string column = kind + (outcome == Outcome::Perfect   ? "_perfect"
                                           : outcome == Outcome::Success ? "_success"
                                                                         : "_fail");
        return player_.dice.between(quest_[column + "_min"], quest_[column + "_max"]);
    }

    std::vector<Reward> rollFinds(Count picks) {
        Rows findable = player_.masters["quest_reward"].where({{"quest_id", quest_["quest_id"]}});
        std::erase_if(findable, [this](const Row* row) {
            // A finder of 0 means that any team can find the row; otherwise that cat must be in
            // the team.
            const Id finder = (*row)["char_id"];
            return (*row)["rate"] <= 0 || (finder != 0 && std::ranges::count(cats_, finder) == 0);
        });
        // Repeated draws of a row are merged into one reward: a row of 2 pieces drawn three times
        // becomes a single find of 6.
        std::map<const Row*, Count> found;
        for (Count i = 0; i < picks && !findable.empty(); ++i) ++found[&player_.draw(findable)];

        std::vector<Reward> finds;
        for (const auto& [row, times] : found) {
            finds.push_back(row->reward());
            finds.back().object_num *= times;
        }
        return finds;
    }

    Player& player_;
    std::vector<Id> cats_;
    const Row& quest_;
    Rows skills_;
    double power_ = 0;
};

bool isOpen(const Player& player, Id quest) {
    // A quest is open if this account has unlocked it or if the master data does not lock it at
    // all.
    return player.account.unlockedQuests.contains(quest) || !player.masters.isLocked(ObjectType::Quest, quest);
}

bool isInSeason(const Player& player, const Row& area) { return area.runs(player.now, "open_at", "close_at"); }

Json list(const Call& call) {
    const Player& player = call.player;
    Json teams = Json::array();
    for (const Team& team : player.account.teams) {
        teams.push_back(team);
        // The game gets the time left, which is 0 for a team that is back, in place of a moment on
        // the server's clock.
        teams.back()["duration"] = std::max<UnixTime>(0, team.end_at - player.now);
    }
    Json areas = Json::array();
    for (const Row& area : player.masters["quest_area"]) {
        if (!isInSeason(player, area)) continue;
        std::vector<Id> open;
        for (const Row* quest : player.masters["quest_master"].where({{"area_id", area["area_id"]}})) {
            if (isOpen(player, (*quest)["quest_id"])) open.push_back((*quest)["quest_id"]);
        }
        areas.push_back({{"area_id", area["area_id"]}, {"quest_ids", open}});
    }
    return {{"quests", teams}, {"areas", areas}};
}

/// The motivation that the game sends is not trusted but worked out again.
Json start(const Call& call) {
    Player& player = call.player;
    auto& teams = player.account.teams;
    Team team{
        .team_id = 1, .quest_id = call.form.number("quest_id"), .characters = idsOf(jsonField(call.form, "char_ids"))};
    while (std::ranges::count(teams, team.team_id, &Team::team_id) > 0) ++team.team_id;
    // The loop above has found the lowest free number: with teams 1 and 3 out it is 2, and with 1,
    // 2 and 3 out it is 4, which is refused here.
    require(team.team_id <= kMostTeams, "every team is out");
    require(!team.characters.empty() && team.characters.size() <= kLargestTeam, "the team's size", Status::Malformed);
    for (const Id id : team.characters) require(player.knows(player.catAtHome(id).char_id), "the cat is a stranger");

    const Party party(player, team);
    const Row& area = player.masters["quest_area"].get({{"area_id", party.quest()["area_id"]}});
    require(isOpen(player, team.quest_id) && isInSeason(player, area), "the errand is closed");
    team.motivation = motivation(party.failRate());
    team.end_at = player.now + party.duration();
    teams.push_back(team);
    return {{"team_id", team.team_id}};
}

Team disband(const Call& call) {
    auto& teams = call.player.account.teams;
    const auto found = std::ranges::find(teams, call.form.number("team_id"), &Team::team_id);
    require(found != teams.end(), "no such team is out");
    // The copy must come before the erase, which makes the iterator invalid. Callers check the
    // return time only afterwards; this works because a refused request saves nothing, so the team
    // is then still out.
    const Team team = *found;
    teams.erase(found);
    return team;
}

Json complete(const Call& call) {
    Player& player = call.player;
    const Team team = disband(call);
    Party party(player, team);
    const Row& quest = party.quest();
    const UnixTime remaining = team.end_at - player.now;
    require(remaining <= 0 || call.form.flag("is_quick"), "the team is not back yet");
    // A team that is back passes through this payment too, with a remaining time of 0 or less;
    // quickFinishCost decides what that costs.
    player.pay(player.masters.paidCoin(), quickFinishCost(quest["cost"], quest["duration"], remaining));

    const Outcome outcome = party.rollOutcome();
    const std::vector<Reward> rewards = party.rollRewards(outcome);
    for (const Reward& reward : rewards) {
        // The game takes only its item table from this answer.
        if (reward.object_type == ObjectType::Item && player.fits(reward)) {
            player.add(reward);
        } else {
            player.mail(reward, "オツカイ「" + quest.text("title") + "」のおみやげです");
        }
    }
    player.record(Deed::FinishErrand, team.quest_id);

    const Json answer = {{"result", outcome},
                         {"rewards", rewards},
                         {"skills", party.skillIds()},
                         {"characters", team.characters},
                         {"duration", party.duration()}};
    return withLists(answer, player, {List::Items});
}

/// A team that is back brings its finds home through "quest/complete", and can no longer be given up.
Json retire(const Call& call) {
    const Team team = disband(call);
    require(team.end_at > call.player.now, "the team is back");
    return {{"characters", team.characters}};
}

}  // namespace

std::vector<Endpoint> errandEndpoints() {
    // None of these sets needsToken, so they keep its default of true.
    return {{"quest/list", list}, {"quest/start", start}, {"quest/complete", complete}, {"quest/retire", retire}};
}

}  // namespace server
