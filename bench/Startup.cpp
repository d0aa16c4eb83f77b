// From the start of the process to the first frame of the splash on the screen must take less than 300 ms. The
// program fails otherwise.
//
// It starts itself a few times, each as the desktop program starts: a new player's first launch against the local
// server, drawn by software OpenGL. A start is timed once, so the median of the starts is the figure. The target holds
// for the lesser of the wall time and the processor time of all the process's threads: other programs on the machine
// lengthen the first, and idle cores the second, since the rasteriser starts a thread for each of them.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Measure.h"
#include "desktop/Game.h"
#include "driver/Driver.h"
#include "framework/base/UtilScene.h"

namespace {

constexpr double kMostMs = 300;
constexpr int kStarts = 5;

/// Prints the wall and processor milliseconds to the first frame that shows the splash, or nothing when there was none.
int startOnce() {
    const drive::TemporaryFolder profile;
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    desktop::LaunchOptions options;
    options.profile = profile.path;
    desktop::Game game(options);
    measure::SoftwareGl gl;
    game.launch();
    for (int frame = 0; frame < 60; ++frame) {
        game.update(frame == 0 ? 0 : 1.0f / 60);
        const engine::DrawList& list = game.buildFrame();
        gl.show(list);
        if (Util::UtilScene::getInstance()->getNowSceneId() == SceneId::START && !list.vertices.empty()) {
            fmt::print("{:.1f} {:.1f} {}\n", measure::sinceProcessStartMs(),
                       measure::milliseconds(CLOCK_PROCESS_CPUTIME_ID), frame + 1);
            break;
        }
    }
    std::fflush(stdout);
    game.shutDown();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--once") return startOnce();
    std::vector<double> walls, processors;
    for (int start = 0; start < kStarts; ++start) {
        FILE* child = popen(fmt::format("exec '{}' --once", argv[0]).c_str(), "r");
        double wall = 0, processor = 0;
        int frames = 0;
        if (child && std::fscanf(child, "%lf %lf %d", &wall, &processor, &frames) == 3) {
            walls.push_back(wall);
            processors.push_back(processor);
            fmt::print("start {}: {:.0f} ms, {:.0f} ms of processor time, the splash in frame {}\n", start + 1, wall,
                       processor, frames);
        }
        if (child) pclose(child);
    }
    measure::Targets targets;
    if (walls.size() < kStarts) targets.fail("a start showed no splash");
    fmt::print("process start to the first splash frame: {:.0f} ms of wall time (median)\n", measure::median(walls));
    fmt::print("process start to the first splash frame: {:.0f} ms of processor time (median)\n",
               measure::median(processors));
    targets.below("start to the first splash frame (the lesser)",
                  std::min(measure::median(walls), measure::median(processors)), kMostMs, "ms");
    return targets.exitCode();
}
