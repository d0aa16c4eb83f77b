// Random input over several seeds, for new and returning players. After each stretch of it the home must still be in
// reach. MEWLARK_MONKEY_SEEDS and MEWLARK_MONKEY_INPUTS ask for a longer run; tools/monkey runs one in parallel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "server/LocalServer.h"

namespace {

using drive::Player;

struct Run {
    Player player;
    std::uint64_t seed;

    // GoogleTest finds this by argument-dependent lookup and prints a failing parameter in words,
    // not as raw bytes.
    friend void PrintTo(const Run& run, std::ostream* out) {
        *out << (run.player == Player::New ? "a new player" : "a returning player") << ", seed " << run.seed;
    }
};

// A variable that is set but holds no number counts as 0, not as the fallback.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::vector<Run> runs() {
    std::vector<Run> runs;
    // Seeds start at 1 and each serves both kinds of player, so the default of 2 gives four runs.
    for (int seed = 1; seed <= fromEnvironment("MEWLARK_MONKEY_SEEDS", 2); ++seed) {
        for (Player player : {Player::New, Player::Returning}) runs.push_back({player, std::uint64_t(seed)});
    }
    return runs;
}

class Monkey : public testing::TestWithParam<Run> {};

TEST_P(Monkey, AlwaysLeavesAWayHome) {
    constexpr int kStretch = 250;
    const int inputs = fromEnvironment("MEWLARK_MONKEY_INPUTS", 500);
    drive::Driver game({.player = GetParam().player, .seed = GetParam().seed});
    // The same game goes on from stretch to stretch. 600 inputs would be played as 250, 250 and
    // 100, with a search for the way home after each.
    for (int done = 0; done < inputs; done += kStretch) {
        drive::runMonkey(game, std::min(kStretch, inputs - done));
        std::ostringstream diary;
        if (drive::findWayHome(game, diary)) continue;
        const auto requests = game.server().requests();
        // Only the last five requests are told; with three on record, the minimum keeps the start
        // from falling before the first.
        for (auto request = requests.end() - std::min<std::ptrdiff_t>(requests.size(), 5); request != requests.end();) {
            diary << "the server got " << (request++)->endpoint << '\n';
        }
        FAIL() << "no way home after " << done + kStretch << " inputs\n" << diary.str() << drive::describeScene();
    }
}

// GoogleTest wants unique suffixes of letters, digits and underscores, hence New1 or Returning2.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(runs()), [](const testing::TestParamInfo<Run>& info) {
    return (info.param.player == Player::New ? "New" : "Returning") + std::to_string(info.param.seed);
});

}  // namespace
