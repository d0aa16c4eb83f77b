// Every scene and every popup that the home opens must build within one frame once its pictures are cached, and within
// 100 ms before. The program fails otherwise.
//
// A frame here is the game's work on the main thread: advancing, building the draw list, and uploading to software
// OpenGL the pictures that it shows for the first time, and decoding those that other threads have not decoded ahead.
// It is timed on that thread's processor clock, which other programs on the machine do not lengthen. The first visit is
// the cold one; the visits after it are warm.

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>

#include "Measure.h"
#include "driver/Driver.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr double kMostMsCold = 100;
constexpr double kMostMsWarm = 1000.0 / 60;
constexpr int kWarmVisits = 2;

/// Notes the processor time between the starts of each two frames. Each frame starts by drawing the one before.
class FrameTimer {
public:
    explicit FrameTimer(drive::Driver& game) {
        engine::Scheduler::getInstance()->scheduleEachFrame(this, "frameTimer", [this, &game](float) {
            gl_.show(game.game().buildFrame());
            const double now = measure::cpuMs();
            if (last_ > 0) slowest_ = std::max(slowest_, now - last_);
            last_ = now;
        });
    }
    ~FrameTimer() { engine::Scheduler::getInstance()->unscheduleAll(this); }

    /// The slowest frame that the change took.
    double time(const std::function<void()>& change) {
        last_ = 0;
        slowest_ = 0;
        change();
        return slowest_;
    }

private:
    measure::SoftwareGl gl_;
    double last_ = 0;
    double slowest_ = 0;
};

struct Popup {
    const char* name;
    const char* opener;
};

/// What the home opens in place. The list of clothes has a benchmark of its own.
constexpr Popup kPopups[] = {
    {"missions", "btnMission"},
    {"presents", "btnPresent"},
    {"cat", "sSCatNode1/btnClick"},
    {"camera", "btnCamera"},
};

constexpr std::pair<SceneId, const char*> kScenes[] = {
    {SceneId::QUEST, "errands"}, {SceneId::ATELIER, "atelier"}, {SceneId::CAT_LIST_TOP, "cats"},
    {SceneId::GACHA, "gacha"},   {SceneId::HOME, "home"},
};

}  // namespace

int main() {
    drive::Driver game({.player = drive::Player::Returning, .stayOnTitle = true});
    measure::Targets targets;
    // Each frame is drawn, so that the pictures are decoded and uploaded as on the screen.
    FrameTimer timer(game);
    // The slowest frame cold, warm, and on a return after the other scenes; negative until measured.
    struct Times {
        double cold = -1, warm = -1, back = -1;
    };
    std::map<std::string, Times> times;

    const auto record = [&](double& slowest, const std::string& name, const std::function<void()>& change) {
        try {
            slowest = std::max(slowest, timer.time(change));
            return true;
        } catch (const std::exception& error) {
            targets.fail(fmt::format("{} does not open: {}", name, error.what()));
            return false;
        }
    };
    const auto openScene = [&](SceneId scene) {
        return [&game, scene] {
            game.goTo(scene);
            game.wait(0.4f);
        };
    };

    // The home comes up cold from the title. Each scene is then opened cold, and again over itself while its
    // pictures are still cached.
    record(times["scene home"].cold, "scene home", [&] { game.login(); });
    for (const auto& [scene, name] : kScenes) {
        Times& scenes = times[fmt::format("scene {}", name)];
        for (int visit = 0; visit <= kWarmVisits; ++visit) {
            const bool cold = visit == 0 && scene != SceneId::HOME;
            record(cold ? scenes.cold : scenes.warm, name, openScene(scene));
        }
    }
    for (const auto& [scene, name] : kScenes) record(times[fmt::format("scene {}", name)].back, name, openScene(scene));
    for (const auto& [name, opener] : kPopups) {
        Times& popups = times[fmt::format("popup {}", name)];
        // A lambda may not capture a structured binding in every compiler this builds with.
        const auto* tapped = &opener;
        for (int visit = 0; visit <= kWarmVisits; ++visit) {
            const bool opened = record(visit == 0 ? popups.cold : popups.warm, name, [&] {
                game.tap(*tapped);
                game.wait(0.4f);
            });
            if (!opened) break;
            // A fresh home closes whatever the popup has opened, and its pictures are still cached.
            game.goTo(SceneId::HOME);
            game.wait(0.4f);
        }
    }

    for (const auto& [name, slowest] : times) {
        if (slowest.cold >= 0) targets.below(name + " cold (slowest frame)", slowest.cold, kMostMsCold, "ms");
        if (slowest.warm >= 0) targets.below(name + " cached (slowest frame)", slowest.warm, kMostMsWarm, "ms");
        if (slowest.back >= 0) fmt::print("{:<44} {:>9.2f} ms  after the other scenes\n", name, slowest.back);
    }
    return targets.exitCode();
}
