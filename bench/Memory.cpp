// The game drawn by software OpenGL must stay under 250 MB resident, and 200 changes of scene must not make it grow.
// The program fails otherwise.
//
// The first changes fill the caches; the growth is what the 200 changes after them add.

#include <fmt/core.h>

#include <algorithm>

#include "Measure.h"
#include "driver/Driver.h"

namespace {

constexpr double kMostMb = 250;
/// What the allocator may keep of a scene that has just gone.
constexpr double kMostGrowthMb = 4;
constexpr int kWarmingChanges = 50;
constexpr int kChanges = kWarmingChanges + 200;

constexpr SceneId kScenes[] = {SceneId::QUEST, SceneId::ATELIER, SceneId::CAT_LIST_TOP, SceneId::GACHA, SceneId::HOME};

}  // namespace

int main() {
    drive::Driver game({.player = drive::Player::Returning});
    double warm = 0;
    double largest = 0;
    for (int change = 1; change <= kChanges; ++change) {
        game.goTo(kScenes[change % std::size(kScenes)]);
        game.wait(0.5f);
        // Each scene is drawn, so that its pictures are decoded and uploaded.
        game.screenshot();
        largest = std::max(largest, measure::residentMb());
        if (change == kWarmingChanges) warm = measure::residentMb();
        if (change % 50 == 0) fmt::print("after {} changes: {:.1f} MB\n", change, measure::residentMb());
    }
    const double growth = measure::residentMb() - warm;
    measure::Targets targets;
    targets.below("resident on software GL (largest)", largest, kMostMb, "MB");
    targets.below(fmt::format("growth from change {} to {}", kWarmingChanges, kChanges), growth, kMostGrowthMb, "MB");
    return targets.exitCode();
}
