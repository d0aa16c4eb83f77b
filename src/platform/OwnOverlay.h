#pragma once

#include "engine/scene/Director.h"
#include "platform/GameHooks.h"

namespace platform {

/// The loading overlay that one flow has put up, which the flow takes down only while it is still its own and on the
/// scene where it went up: a scene that has gone took its overlay along, and the running one may show another's.
class OwnOverlay {
public:
    OwnOverlay() = default;
    OwnOverlay(const OwnOverlay&) = delete;
    OwnOverlay& operator=(const OwnOverlay&) = delete;
    /// A flow that ends while it still holds its overlay takes it down with it.
    ~OwnOverlay() { hide(); }

    void show() {
        GameHooks::getInstance()->showLoading(true);
        scene_ = engine::Director::getInstance()->getRunningScene();
    }

    /// From here on another takes it down, such as the answer of a request that the flow has sent.
    void handOver() { scene_ = {}; }

    /// Brings no director to life, as at the end of the game.
    void hide() {
        const engine::RefPtr<engine::Scene> scene = std::exchange(scene_, {}).get();
        const engine::Director* director = engine::Director::findInstance();
        if (scene && director && scene == director->getRunningScene()) GameHooks::getInstance()->showLoading(false);
    }

private:
    engine::WeakRef<engine::Scene> scene_;
};

}  // namespace platform
