#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

void dismiss(RefPtr<Scene>& slot) {
    const RefPtr<Scene> scene = std::exchange(slot, nullptr);
    if (!scene) return;
    holdForFrame(scene);
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

}  // namespace

Director::~Director() = default;

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene || scene == running_ || scene == outgoing_ || scene == next_) return;
    dismiss(next_);
    next_ = scene;
    nextFadeSeconds_ = fadeSeconds;
}

void Director::update(float seconds) {
    if (!animating_) return;
    seconds = std::clamp(seconds, 0.f, kLongestFrame);
    totalTime_ += seconds;

    // A scene asked for by a touch enters before the answer to its first request can arrive.
    if (next_) beginReplacement();
    Scheduler::getInstance()->update(seconds);
    if (fadeSeconds_ > 0) advanceFade(seconds);
    if (next_) beginReplacement();
    endFrameHolds();
}

void Director::beginReplacement() {
    EventDispatcher::getInstance()->cancelAllTouches();

    // When a fade is interrupted, whichever scene shows goes on darkening from where it is.
    const float progress = fadeSeconds_ > 0 ? fadeElapsed_ / fadeSeconds_ : 1;
    if (progress < 0.5f) {
        dismiss(running_);
    } else {
        dismiss(outgoing_);
        outgoing_ = std::move(running_);
    }
    running_ = std::move(next_);
    waiting_ = false;
    waited_ = 0;
    fadeSeconds_ = nextFadeSeconds_;
    fadeElapsed_ = std::min(progress, 1 - progress) * fadeSeconds_;

    running_->onEnter();
    if (fadeSeconds_ <= 0) finishReplacement();
}

void Director::advanceFade(float seconds) {
    // The incoming scene first shows at the middle, where the screen is black. Its pictures are decoded on other
    // threads and uploaded a few a frame while the outgoing one fades out, and the screen stays black until they are
    // there, so that no frame stalls on them.
    const float middle = fadeSeconds_ / 2;
    if (fadeElapsed_ <= middle) {
        const bool ready = Gpu::areReady(Gpu::loadPicturesOf(*running_));
        waiting_ = fadeElapsed_ + seconds >= middle && !ready && (waited_ += seconds) < kLongestWaitInTheDark;
        if (waiting_) {
            fadeElapsed_ = middle;
            return;
        }
    }
    if ((fadeElapsed_ += seconds) >= fadeSeconds_) finishReplacement();
}

void Director::finishReplacement() {
    fadeSeconds_ = 0;
    dismiss(outgoing_);
    running_->onEnterTransitionDidFinish();
}

void Director::draw(Renderer& renderer) {
    const float progress = fadeSeconds_ > 0 ? fadeElapsed_ / fadeSeconds_ : 1;
    if (Scene* scene = waiting_ ? nullptr : progress < 0.5f ? outgoing_ : running_) scene->visit(renderer, {});
    if (progress >= 1) return;
    if (!curtain_) curtain_ = makeRef<ColorLayer>(kBlack);
    curtain_->setOpacity(static_cast<int>(255 * (1 - std::abs(2 * progress - 1))));
    curtain_->visit(renderer, {});
}

void Director::releaseScenes() {
    EventDispatcher::getInstance()->cancelAllTouches();
    fadeSeconds_ = 0;
    waiting_ = false;
    dismiss(next_);
    dismiss(outgoing_);
    dismiss(running_);
    endFrameHolds();
}

}  // namespace engine
