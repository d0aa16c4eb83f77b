// The home's garden with eight dressed cats in it. Advancing a frame and building its draw list must take less than a
// millisecond, and the whole frame drawn by software OpenGL at most 1.25 times as long as a bare loop that draws four
// full-screen layers and 300 sprites in one call, timed in the same run. The program fails otherwise.

#include <fmt/core.h>

#include <stdexcept>

#include "Measure.h"
#include "driver/Driver.h"
#include "engine/graphics/Renderer.h"
#include "framework/base/UtilScene.h"
#include "server/LocalServer.h"

namespace {

using namespace engine;

constexpr int kCats = 8;
constexpr double kMostMsPerFrame = 1;
constexpr double kMostTimesBare = 1.25;
constexpr int kFrames = 600;
constexpr int kRounds = 12;
constexpr int kFramesPerRound = 30;
constexpr int kSprites = 300;

/// Each cat in the garden, in a piece of each kind.
void fillGarden(drive::Driver& game) {
    auto& server = game.server();
    // The returning player owns one of every piece from serial 2 on, in groups of a hand, a head and a body. Cats 1, 2
    // and 4 already wear a part of groups 0, 5 and 6.
    constexpr int kGroups[kCats] = {0, 5, 1, 6, 2, 3, 4, 7};
    for (int cat = 1; cat <= kCats; ++cat) {
        server.arrange(fmt::format("cat {} 1 0", cat));
        for (int piece = 0; piece < 3; ++piece) {
            try {
                server.arrange(fmt::format("wear {} {}", cat, 2 + 3 * kGroups[cat - 1] + piece));
            } catch (const std::invalid_argument&) {
                // Worn already.
            }
        }
        server.arrange(fmt::format("visit {}", cat));
    }
    game.goTo(SceneId::HOME);
    // A cat's first visit is announced and then told as a story, which is skipped.
    const auto allCame = [] {
        for (int cat = 1; cat <= kCats; ++cat) {
            if (drive::findShown(fmt::format("sSCatNode{}", cat)).empty()) return false;
        }
        return true;
    };
    for (int frame = 0; !allCame(); ++frame) {
        if (frame > 60 * 120) throw std::runtime_error("the cats do not all come into the garden");
        if (Util::UtilScene::getInstance()->getNowSceneId() == SceneId::STORY && !drive::findShown("btnSkip").empty()) {
            game.tap("btnSkip");
        } else if (!drive::findShown("CutinLayer/btnNext").empty()) {
            game.tap(engine::Vec2{667, 375});
        }
        game.frame();
    }
    game.wait(2);
}

/// Four layers over the whole screen, the lowest one opaque, and 300 sprites of one picture.
DrawList bareFrame() {
    const Size screen = measure::SoftwareGl::winSize();
    Renderer renderer(screen);
    const Rect whole{{}, screen};
    for (int layer = 0; layer < 4; ++layer) {
        const auto alpha = static_cast<std::uint8_t>(layer == 0 ? 255 : 128);
        const auto picture =
            makeRef<Texture>(Image(512, 512, Color{alpha, static_cast<std::uint8_t>(60 * layer), 0, alpha}));
        renderer.drawTexture(picture.get(), {{}, {512, 512}}, whole, {});
    }
    const auto sprite = makeRef<Texture>(Image(128, 128, Color{100, 100, 100, 128}));
    for (int index = 0; index < kSprites; ++index) {
        const Vec2 at{static_cast<float>(index * 97 % 1254), static_cast<float>(index * 53 % 670)};
        renderer.drawTexture(sprite.get(), {{}, {128, 128}}, {at, {80, 80}}, {});
    }
    return renderer.getDrawList();
}

}  // namespace

int main() {
    drive::Driver game({.player = drive::Player::Returning});
    fillGarden(game);
    measure::Targets targets;

    std::vector<double> cpu;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double start = measure::cpuMs();
        game.frame();
        game.game().buildFrame();
        cpu.push_back(measure::cpuMs() - start);
    }
    double mean = 0;
    for (const double each : cpu) mean += each / kFrames;
    std::ranges::sort(cpu);
    fmt::print("garden: {} quads in {} batches; slowest frame {:.2f} ms, 99th percentile {:.2f} ms\n",
               game.game().buildFrame().vertices.size() / 4, game.game().buildFrame().batches.size(), cpu.back(),
               cpu[kFrames * 99 / 100]);
    targets.below("garden update and draw list (mean, processor)", mean, kMostMsPerFrame, "ms");

    measure::SoftwareGl gl;
    const DrawList bare = bareFrame();
    // Taking turns shares the machine's load out evenly between the two.
    std::vector<double> garden, loop;
    for (int round = 0; round < kRounds; ++round) {
        double start = measure::wallMs();
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            game.frame();
            gl.show(game.game().buildFrame());
        }
        garden.push_back((measure::wallMs() - start) / kFramesPerRound);
        start = measure::wallMs();
        for (int frame = 0; frame < kFramesPerRound; ++frame) gl.show(bare);
        loop.push_back((measure::wallMs() - start) / kFramesPerRound);
    }
    const double gardenMs = measure::median(garden);
    const double loopMs = measure::median(loop);
    fmt::print("on {}: garden frame {:.2f} ms, bare loop {:.2f} ms (medians of {} rounds)\n",
               measure::SoftwareGl::renderer(), gardenMs, loopMs, kRounds);
    targets.below("garden frame on software GL / bare loop", gardenMs / loopMs, kMostTimesBare, "x");
    return targets.exitCode();
}
