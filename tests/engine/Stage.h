/*
 * Sets up the engine for a test and lets it pass time in chosen steps and touch the screen. SetUp
 * runs one frame before the test body starts. TearDown releases the scenes while the singletons
 * still exist, then destroys those too.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

/// A fresh engine with an empty scene running.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        scene = create<Scene>();
        Director::getInstance()->runWithScene(scene);
        frame();
    }

    void TearDown() override {
        Director::getInstance()->releaseScenes();
        destroySingletons();
    }

    static void frame(float seconds = kFrame) { Director::getInstance()->update(seconds); }

    static void run(float seconds) {
        // Rounds to whole frames, so a float quotient just under 6 for 0.1 seconds would still
        // give six.
        for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
    }

    static void tap(Vec2 at) {
        EventDispatcher::getInstance()->touchBegan(0, at);
        EventDispatcher::getInstance()->touchEnded(0, at);
    }

    template <class T = Node, class... Args>
    T* add(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    Scene* scene = nullptr;
};

}  // namespace engine
