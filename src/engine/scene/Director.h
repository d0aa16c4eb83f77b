#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace engine {

/// Owns the running scene and steps the world. The host calls `update` and `draw` once a frame.
class Director : public Singleton<Director> {
public:
    /// A longer frame counts as this long, so that a stall does not fire a burst of timers.
    static constexpr float kLongestFrame = 0.25f;
    /// Where frames are presented, a fade stays dark at its middle until the pictures of the incoming scene are
    /// decoded and uploaded, but no longer than this.
    static constexpr float kLongestWaitInTheDark = 2;

    ~Director();

    /// The design size. The host shows all of it, letter-boxed.
    Size getWinSize() const { return designSize_; }
    void setDesignResolutionSize(Size size) { designSize_ = size; }
    float getAnimationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }

    /// Takes effect in the next update, with a fade through black when `fadeSeconds` is above 0.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// During a fade, the incoming scene.
    Scene* getRunningScene() const { return running_; }
    /// Whether a fade runs or a replacement waits.
    bool isInTransition() const { return next_ || fadeSeconds_ > 0; }

    /// While stopped, `update` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// Asks the host to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    void update(float seconds);
    void draw(Renderer& renderer);

    /// Seconds of frames run so far.
    double getTotalTime() const { return totalTime_; }

    /// Leaves and frees every scene. The host calls it before `destroySingletons()`.
    void releaseScenes();

private:
    void beginReplacement();
    void finishReplacement();
    void advanceFade(float seconds);

    Size designSize_{1334, 750};
    float interval_ = 1.0f / 60;
    bool animating_ = true;
    bool ended_ = false;
    double totalTime_ = 0;

    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> next_;
    float nextFadeSeconds_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    /// Whether the fade waits in the dark, and for how long it has.
    bool waiting_ = false;
    float waited_ = 0;
    RefPtr<Node> curtain_;
};

}  // namespace engine
