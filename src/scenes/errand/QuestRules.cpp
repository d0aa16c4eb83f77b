/*
 * Works out odds, times, prices and shares from the arguments alone, without reading the clock or
 * the lists. Several results hang on where a value is rounded up or cut off, so the order of the
 * operations matters as much as the formula.
 */
#include "scenes/errand/QuestRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Scenes::QuestRules {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kPriceStep = 10 * kMinute;
constexpr double kHopelessPercent = 66;
constexpr double kRiskyPercent = 11;

}  // namespace

// The chance to fail falls in a straight line from rate_fail_max at no power to rate_fail_min at
// the power needed, and further beyond that. With rate 1000, limits 50 and 800, power 600 and
// chemistry 1.5, the shortfall is 100, the chance 125 per mille, cut to 12 percent, and the result
// 2.
int motivation(const DataBase::MQuest& quest, std::int64_t power, double chemistry) {
    const auto needed = static_cast<double>(quest.rate);
    const double shortfall = needed - std::ceil(static_cast<double>(power) * chemistry);
    const double slope = needed > 0 ? static_cast<double>(quest.rate_fail_max - quest.rate_fail_min) / needed : 0;
    const double failPerMille = static_cast<double>(quest.rate_fail_min) + slope * shortfall;
    const double percent = std::floor(failPerMille / 1000 * 100);
    return percent >= kHopelessPercent ? 1 : percent >= kRiskyPercent ? 2 : 3;
}

int shortenedDuration(std::int64_t duration, int percentOff) {
    // More than 100 percent off counts as 100, so the time never turns negative. 3600 seconds with
    // 25 percent off become 2700.
    const float share = static_cast<float>(std::max(0, 100 - percentOff)) / 100;
    return static_cast<int>(static_cast<float>(duration) * share);
}

int quickFinishCost(const DataBase::MQuest& quest, std::int64_t remainingSeconds) {
    if (remainingSeconds <= 0) return 0;
    const std::int64_t errandMinutes = quest.duration / kMinute;
    if (errandMinutes == 0) return static_cast<int>(quest.cost);

    // The integer division rounds up to whole steps before it turns them into minutes. With 1501
    // seconds left, 3 steps make 30 minutes, which is half of a 60 minute errand and so half its
    // cost.
    const std::int64_t paidMinutes = (remainingSeconds + kPriceStep - 1) / kPriceStep * kPriceStep / kMinute;
    const float share = static_cast<float>(paidMinutes) / static_cast<float>(errandMinutes);
    return static_cast<int>(static_cast<float>(quest.cost) * share);
}

std::vector<int> bonusShares(int plus, const std::vector<std::int64_t>& counts, std::int64_t total) {
    std::vector<int> shares;
    int left = plus;
    for (const std::int64_t count : counts) {
        const float part = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0;
        // Rounding up could hand out more than there is, so each share is capped by what is left.
        // For plus 3 and counts 5 and 5 of 10, the first gets 2 and the second 1.
        const int share = std::min(left, static_cast<int>(std::ceil(static_cast<float>(plus) * part)));
        // A share above the reward's own count becomes 0 rather than being cut down, and stays
        // available to the rewards that follow.
        shares.push_back(share <= count ? share : 0);
        left -= shares.back();
    }
    return shares;
}

BroughtRewards sortBrought(std::vector<Reward> rewards, Id freeCoinId) {
    const auto isFreeCoin = [freeCoinId](const Reward& reward) {
        return reward.type == Define::ObjectType::Item && reward.id == freeCoinId;
    };
    BroughtRewards brought;
    if (const auto coins = std::ranges::find_if(rewards, isFreeCoin); coins != rewards.end()) {
        brought.freeCoin = *coins;
        rewards.erase(coins);
    }
    // For 50 free coins, 3 of an item, 20 free coins and 1 piece of clothing, the 50 are taken
    // out, three rewards remain, and the total is 4.
    for (const Reward& reward : rewards) {
        if (!isFreeCoin(reward)) brought.total += reward.count;
    }
    brought.others = std::move(rewards);
    return brought;
}

std::string clockText(std::int64_t seconds) { return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute); }

}  // namespace Scenes::QuestRules
