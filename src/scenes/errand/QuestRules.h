#pragma once

// The arithmetic of errands. The server works out the same figures, so the precision of each is part of the rule.

#include <optional>
#include <string>
#include <vector>

#include "data/master/MQuest.h"

namespace Scenes::QuestRules {

inline constexpr std::size_t kMostTeams = 3;
inline constexpr std::size_t kLargestTeam = 3;

/// A skill's `effect_type`.
enum class Effect { ShorterTime = 1, MorePerfect, ExtraPieces, MoreFreeCoin, MoreOfItem };

/// From 1, likely to fail, to 3, for a team with that power and that chemistry.
int motivation(const DataBase::MQuest& quest, std::int64_t power, double chemistry);

int shortenedDuration(std::int64_t duration, int percentOff);

/// The paid coins that calling a team back costs: the errand's price for the time left, in steps of ten minutes.
int quickFinishCost(const DataBase::MQuest& quest, std::int64_t remainingSeconds);

/// A reward that a team has brought home.
struct Reward {
    Define::ObjectType type;
    Id id;
    std::int64_t count;
};

/// The result page shows the first free coins on a line of their own, and the rest as cells. The skills' extra pieces
/// are shared out by the total of the rest, which leaves out any further free coins.
struct BroughtRewards {
    std::optional<Reward> freeCoin;
    std::vector<Reward> others;
    std::int64_t total = 0;
};

/// Only an item is free coin: clothes may have the same id.
BroughtRewards sortBrought(std::vector<Reward> rewards, Id freeCoinId);

/// How many pieces of each reward to credit to the skills that added `plus` in all.
std::vector<int> bonusShares(int plus, const std::vector<std::int64_t>& counts, std::int64_t total);

/// "05:30", "120:00"
std::string clockText(std::int64_t seconds);

}  // namespace Scenes::QuestRules
