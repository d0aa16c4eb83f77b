#include "scenes/errand/QuestRules.h"

#include <gtest/gtest.h>

#include "server/Formulas.h"

namespace Scenes::QuestRules {
namespace {

TEST(QuestRules, PricesTheTimeLeftInStepsOfTenMinutes) {
    const struct {
        std::int64_t duration, remaining;
        int cost;
    } cases[] = {{3600, 3541, 30}, {3600, 3000, 25}, {3600, 1510, 15}, {3600, 601, 10},
                 {3600, 59, 5},    {3600, 0, 0},     {3600, -5, 0},    {59, 30, 30}};
    for (const auto& test : cases) {
        DataBase::MQuest quest;
        quest.cost = 30;
        quest.duration = test.duration;
        EXPECT_EQ(quickFinishCost(quest, test.remaining), test.cost) << test.remaining << " of " << test.duration;
        EXPECT_EQ(server::quickFinishCost(30, test.duration, test.remaining), test.cost) << "charged";
    }
}

// The popup shows a price and the server then charges its own figure: the two must agree to the coin, rounding
// included, for any errand and any time left. The same holds for the time that skills cut.
TEST(QuestRules, TheServerChargesWhatThePopupShows) {
    // In single precision 130 / 220 is a little short, so 22 coins of it are 12 and not 13.
    const struct {
        std::int64_t cost, duration, remaining, charged;
    } singlePrecision[] = {{22, 13200, 7500, 12}, {22, 26400, 15000, 12}, {22, 13200, 7801, 14}};
    for (const auto& test : singlePrecision) {
        DataBase::MQuest quest;
        quest.cost = test.cost;
        quest.duration = test.duration;
        EXPECT_EQ(quickFinishCost(quest, test.remaining), test.charged) << test.remaining << " of " << test.duration;
        EXPECT_EQ(server::quickFinishCost(test.cost, test.duration, test.remaining), test.charged) << "charged";
    }

    const std::int64_t durations[] = {59, 60, 61, 600, 1200, 3599, 3600, 5400, 7259, 10800, 13200, 86400};
    const std::int64_t costs[] = {1, 7, 22, 30, 99, 250, 1000};
    for (const std::int64_t duration : durations) {
        for (const std::int64_t cost : costs) {
            DataBase::MQuest quest;
            quest.cost = cost;
            quest.duration = duration;
            for (std::int64_t remaining = -1; remaining <= duration + 1; remaining += duration > 3600 ? 7 : 1) {
                ASSERT_EQ(quickFinishCost(quest, remaining), server::quickFinishCost(cost, duration, remaining))
                    << cost << " coins, " << remaining << " of " << duration << " seconds left";
            }
        }
        for (int percentOff = -10; percentOff <= 110; ++percentOff) {
            ASSERT_EQ(shortenedDuration(duration, percentOff), server::shortenedDuration(duration, percentOff))
                << duration << " less " << percentOff << "%";
        }
    }
}

TEST(QuestRules, MotivationRisesAsFailureGrowsUnlikely) {
    DataBase::MQuest quest;
    quest.rate = 1000;
    quest.rate_fail_min = 100;
    quest.rate_fail_max = 700;
    const std::pair<int, int> cases[] = {{0, 1}, {66, 1}, {67, 2}, {983, 2}, {984, 3}, {5000, 3}};
    for (const auto& [power, expected] : cases) EXPECT_EQ(motivation(quest, power, 1), expected) << power;

    // The single-precision 0.85 is a little more than that, so 20 rounds up to 18.
    quest.rate = 18;
    EXPECT_EQ(motivation(quest, 20, 0.85f), 3);
}

TEST(QuestRules, SkillsShortenAnErrandDownToNothing) {
    EXPECT_EQ(clockText(shortenedDuration(3600, 25)), "45:00");
    EXPECT_EQ(clockText(shortenedDuration(7259, 0)), "120:59");
    EXPECT_EQ(clockText(shortenedDuration(3600, 180)), "00:00");
    // 0.53 is a little less in single precision.
    EXPECT_EQ(shortenedDuration(3600, 47), 1907);
    EXPECT_EQ(server::shortenedDuration(3600, 47), 1907);
}

TEST(QuestRules, SharesOutTheExtraPieces) {
    EXPECT_EQ(bonusShares(5, {3, 7}, 10), (std::vector{2, 3}));
    EXPECT_EQ(bonusShares(0, {3, 7}, 10), (std::vector{0, 0}));
    EXPECT_EQ(bonusShares(6, {1, 4}, 5), (std::vector{0, 0})) << "no reward is all bonus and more";
    EXPECT_EQ(bonusShares(3, {200}, 0), (std::vector{0}));
    // 14 / 26 is a little more in single precision, so half of 13 rounds up to 8, and the rest is 5.
    EXPECT_EQ(bonusShares(13, {14, 12}, 26), (std::vector{8, 5}));
}

TEST(QuestRules, SetsTheFirstFreeCoinsApart) {
    using Define::ObjectType;
    constexpr Id kFreeCoin = 10001;
    // Clothes that share the free coin's id are clothes, and the second free coins are a cell that counts for nothing.
    const BroughtRewards brought = sortBrought({{ObjectType::Equip, kFreeCoin, 1},
                                                {ObjectType::Item, 20001, 3},
                                                {ObjectType::Item, kFreeCoin, 150},
                                                {ObjectType::Item, kFreeCoin, 40}},
                                               kFreeCoin);
    ASSERT_TRUE(brought.freeCoin.has_value());
    EXPECT_EQ(brought.freeCoin->count, 150);
    ASSERT_EQ(brought.others.size(), 3U);
    EXPECT_EQ(brought.others[0].type, ObjectType::Equip);
    EXPECT_EQ(brought.others[2].count, 40);
    EXPECT_EQ(brought.total, 4);

    EXPECT_FALSE(sortBrought({{ObjectType::Equip, kFreeCoin, 1}}, kFreeCoin).freeCoin.has_value());
}

}  // namespace
}  // namespace Scenes::QuestRules
