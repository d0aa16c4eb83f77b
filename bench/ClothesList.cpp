// A list of 500 clothes must open without a visible stall, and scroll from end to end without missing a frame. The
// program fails otherwise. It times the game's own work up to the draw list, and leaves the drawing out.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "data/player/TEquip.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "scenes/items/ItemListNode.h"

namespace {

using namespace Scenes;

constexpr int kClothes = 500;
constexpr double kMostMsToOpen = 100;
constexpr double kMostMsPerFrame = 1000.0 / 60;
/// A hard fling: a row in every other frame.
constexpr int kFramesToTheEnd = 200;

void fillWardrobe() {
    auto* wardrobe = DataBase::TEquipDao::getInstance();
    const std::vector<DataBase::TEquip> owned = wardrobe->selectAll();
    for (std::size_t count = owned.size(); count < kClothes; ++count) {
        DataBase::TEquip piece = owned[count % owned.size()];
        piece.serial_id = owned.back().serial_id + static_cast<Id>(count);
        wardrobe->updateEntity(piece);
    }
}

/// The processor time of a change and the frame that shows it, which other programs on the machine do not lengthen.
double frameMs(drive::Driver& game, const Callback<>& change) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    change();
    game.frame();
    game.game().buildFrame();
    return now() - start;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    drive::Driver game({.player = drive::Player::Returning});
    fillWardrobe();
    auto* list = addToScene(ItemListNode::createNode(), ZOrder::kMenuPopup);
    game.wait(1);
    auto* grid = find<ListView>(list, "listItem");

    double slowestOpening = 0;
    double slowestFrame = 0;
    benchmark::RegisterBenchmark("open_and_scroll", [&](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state) {
            const double opening =
                frameMs(game, [list] { list->getView()->tabCallback(ItemListNode::ItemType::Equip); });
            slowestOpening = std::max(slowestOpening, opening);
            for (int frame = 1; frame <= kFramesToTheEnd; ++frame) {
                const float percent = 100.0f * static_cast<float>(frame) / kFramesToTheEnd;
                slowestFrame = std::max(slowestFrame, frameMs(game, [=] { grid->jumpToPercent(percent); }));
            }
        }
        state.counters["slowest_opening_ms"] = slowestOpening;
        state.counters["slowest_frame_ms"] = slowestFrame;
    })->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    const bool reachedTheEnd = probe(grid, fmt::format("thumb{}", kClothes - 1));
    return reachedTheEnd && slowestOpening < kMostMsToOpen && slowestFrame < kMostMsPerFrame ? EXIT_SUCCESS
                                                                                             : EXIT_FAILURE;
}
