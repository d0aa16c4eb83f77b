// Eight dressed cats must advance and build their draw list in less than a millisecond. The program fails otherwise.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "framework/anim/SSCatNode.h"

namespace {

using namespace Scenes;
using Define::EquipType;

constexpr int kCats = 8;
constexpr std::chrono::milliseconds kMostPerFrame{1};

Scene* showGarden() {
    FileUtils::getInstance()->setAssetRoot(std::filesystem::current_path() / "all");
    FileUtils::getInstance()->addSearchPath("res");
    auto* garden = create<Scene>();
    for (int id = 1; id <= kCats; ++id) {
        auto* cat = SSCatNode::createNode();
        cat->setPosition({150 * id, 300});
        cat->createCat(id, false);
        for (const EquipType type : {EquipType::Hand, EquipType::Head, EquipType::Body}) {
            cat->setEquip(type, 1000 + 10 * id + static_cast<int>(type), id);
        }
        cat->playAnim(SSCatView::AnimType::Walk, true);
        garden->addChild(cat);
    }
    Director::getInstance()->runWithScene(garden);
    return garden;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scene* garden = showGarden();
    Renderer renderer(winSize());
    bool fastEnough = false;
    benchmark::RegisterBenchmark("frame", [&](benchmark::State& state) {
        const auto start = std::chrono::steady_clock::now();
        for ([[maybe_unused]] auto round : state) {
            Director::getInstance()->update(1.0f / 60);
            renderer.reset(winSize());
            garden->visit(renderer, {});
        }
        fastEnough = std::chrono::steady_clock::now() - start < kMostPerFrame * state.iterations();
    })->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    return fastEnough && !renderer.getDrawList().vertices.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
