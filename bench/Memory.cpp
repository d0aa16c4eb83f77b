// The game drawn by software OpenGL must stay under 250 MB resident, and changes of scene must not make it grow.
// The program fails otherwise.
//
// The first changes fill the caches. After them the resident size is taken at each of 1,000 changes, and the growth
// is the slope of the least-squares line through those samples. Each sample is taken once the allocator has given
// back the pages that it holds free: what it keeps of a scene that has just gone moves the resident size by tens of
// megabytes from one change to the next, and would hide a leak of a few kilobytes a change.

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Measure.h"
#include "driver/Driver.h"
#include "server/LocalServer.h"

namespace {

constexpr double kMostMb = 250;
constexpr double kMostGrowthKbPerChange = 4;
constexpr int kWarmingChanges = 50;
constexpr int kMeasuredChanges = 1000;

constexpr SceneId kScenes[] = {SceneId::QUEST, SceneId::ATELIER, SceneId::CAT_LIST_TOP, SceneId::GACHA, SceneId::HOME};

/// The slope of the least-squares line through samples taken one change apart, in KB a change.
double kbPerChange(const std::vector<double>& samplesMb) {
    const auto count = static_cast<double>(samplesMb.size());
    const double meanX = (count - 1) / 2;
    double meanY = 0;
    for (const double sample : samplesMb) meanY += sample / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t index = 0; index < samplesMb.size(); ++index) {
        const double x = static_cast<double>(index) - meanX;
        covariance += x * (samplesMb[index] - meanY);
        variance += x * x;
    }
    return covariance / variance * 1024;
}

}  // namespace

int main() {
    drive::Driver game({.player = drive::Player::Returning});
    std::vector<double> trimmed;
    std::vector<double> untrimmed;
    std::vector<double> allocated;
    double largest = 0;
    for (auto* samples : {&trimmed, &untrimmed, &allocated}) samples->reserve(kMeasuredChanges);
    for (int change = 1; change <= kWarmingChanges + kMeasuredChanges; ++change) {
        game.goTo(kScenes[change % std::size(kScenes)]);
        game.wait(0.5f);
        // Each scene is drawn, so that its pictures are decoded and uploaded.
        game.screenshot();
        const double resident = measure::residentMb();
        largest = std::max(largest, resident);
        // The driver's server keeps every request for tests to check, which the game's server does not.
        game.server().clearRequests();
        malloc_trim(0);
        const double kept = measure::residentMb();
        if (change > kWarmingChanges) {
            untrimmed.push_back(resident);
            trimmed.push_back(kept);
            const auto heap = mallinfo2();
            allocated.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
        }
        if (change % 100 == 0)
            fmt::print("after {} changes: {:.1f} MB, {:.1f} MB without free pages\n", change, resident, kept);
    }
    const auto [fewest, most] = std::minmax_element(trimmed.begin(), trimmed.end());
    fmt::print("from change {} on, without free pages: {:.1f} to {:.1f} MB\n", kWarmingChanges + 1, *fewest, *most);
    // Neither has a target. The first takes the resident size as it comes, free pages and all; the second counts only
    // what is allocated and not yet freed, without the pages that the OpenGL driver maps for itself.
    fmt::print("{:<44} {:>9.2f} KB\n", "growth a change, free pages included", kbPerChange(untrimmed));
    fmt::print("{:<44} {:>9.2f} KB\n", "growth a change of the heap in use", kbPerChange(allocated));
    measure::Targets targets;
    targets.below("resident on software GL (largest)", largest, kMostMb, "MB");
    targets.below(fmt::format("growth a change over {} changes", kMeasuredChanges), kbPerChange(trimmed),
                  kMostGrowthKbPerChange, "KB");
    return targets.exitCode();
}
