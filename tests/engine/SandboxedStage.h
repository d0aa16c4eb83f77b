#pragma once

#include "engine/Sandbox.h"
#include "engine/Stage.h"

/// A stage whose assets and saves are both in a sandbox.
class SandboxedStage : public engine::Stage {
protected:
    void SetUp() override {
        sandbox.restart();
        engine::FileUtils::getInstance()->setAssetRoot(sandbox.path());
        Stage::SetUp();
    }

    /// Only the files survive.
    void restart() {
        TearDown();
        SetUp();
    }

    Sandbox sandbox;
};
