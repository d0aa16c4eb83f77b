#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Action.h"

namespace engine {

namespace loader {
struct Range;
}

/// The key-frame animation of a scene file, as an action that moves the nodes at and below the one it runs on.
///
/// It stays on its node when it has finished, and can be played again. It may be told to play before or after it is
/// run.
class Timeline : public Action {
public:
    using Ranges = std::vector<loader::Range>;
    static constexpr float kFramesPerSecond = 60;

    explicit Timeline(std::shared_ptr<const Ranges> ranges);

    bool hasAnimation(std::string_view name) const;
    /// Plays a named range. An unknown name is reported as missing and changes nothing.
    void play(std::string_view name, bool loop);
    /// Plays from that frame to the end of the last range.
    void gotoFrameAndPlay(int frame, bool loop);
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return playing_; }
    void setTimeSpeed(float speed) { speed_ = speed; }

    /// Called each time the end of what is being played is reached.
    void setLastFrameCallFunc(Callback<> callback) { lastFrameCallback_ = std::move(callback); }

    void start(Node& target) override;
    float advance(Node& target, float seconds) override;
    bool isDone() const override { return false; }

private:
    void seek(float first, float last, bool loop);
    void pose();

    std::shared_ptr<const Ranges> ranges_;
    /// The node of each track, range by range.
    std::vector<std::vector<WeakRef<Node>>> bound_;
    float first_ = 0;
    float last_ = 0;
    float frame_ = 0;
    float speed_ = 1;
    bool loops_ = false;
    bool playing_ = false;
    bool hasPose_ = false;
    Callback<> lastFrameCallback_;
};

}  // namespace engine
