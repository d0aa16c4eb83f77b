#pragma once

#include "engine/scene/Application.h"

/// Starts, pauses and resumes the game.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    engine::GLContextAttrs getGLContextAttrs() const override { return {8, 8, 8, 8, 24, 8}; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// Everything of the launch but its first scene, for hosts that choose their own.
    static void prepare();
    /// The purchase bridge sets up its own road to the store, so the launch has nothing to start for it.
    static void startPurchaseHandler() {}
};
