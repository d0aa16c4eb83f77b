/*
 * Plays compiled ranges on the nodes below a target. Seeking sets a window of frames, advancing
 * moves the current frame through it, and posing applies the tracks of the range that holds that
 * frame. Posing needs bound nodes, so a seek before the start is remembered and shown once they
 * are bound.
 */
#include "engine/loader/Timeline.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/loader/Track.h"

namespace engine {

namespace {
/// Sixty frames of a sixtieth of a second must make a second, whatever the rounding.
constexpr float kFrameTolerance = 0.01f;
}  // namespace

Timeline::Timeline(std::shared_ptr<const Ranges> ranges) : ranges_(std::move(ranges)) {}

bool Timeline::hasAnimation(std::string_view name) const {
    return std::ranges::find(*ranges_, name, &loader::Range::name) != ranges_->end();
}

void Timeline::play(std::string_view name, bool loop) {
    const auto range = std::ranges::find(*ranges_, name, &loader::Range::name);
    if (range == ranges_->end()) return reportMissing("animation", name);
    seek(range->first, range->last, loop);
}

void Timeline::gotoFrameAndPlay(int frame, bool loop) {
    // Frames count across the ranges laid end to end, and without ranges the only frame is 0.
    const float last = ranges_->empty() ? 0 : ranges_->back().last;
    seek(std::clamp(static_cast<float>(frame), 0.0f, last), last, loop);
}

void Timeline::gotoFrameAndPause(int frame) {
    gotoFrameAndPlay(frame, false);
    playing_ = false;
}

void Timeline::start(Node& target) {
    bound_.clear();
    for (const loader::Range& range : *ranges_) {
        // Keeps the order of `ranges_` and their tracks, since pose() uses the same indices for
        // both.
        auto& nodes = bound_.emplace_back();
        for (const loader::Track& track : range.tracks)
            nodes.emplace_back(loader::findTrackNode(target, track.nodeName));
    }
    if (hasPose_) pose();
}

float Timeline::advance(Node& /*target*/, float seconds) {
    if (!playing_) return 0;
    frame_ += seconds * kFramesPerSecond * speed_;
    const bool ended = frame_ >= last_ - kFrameTolerance;
    if (ended) {
        playing_ = loops_;
        // Carries the overshoot into the next round: in a window of 0 to 60, frame 61.5 becomes
        // 1.5. The tolerance can end a round just before `last_`, hence the max. A window of no
        // length stays at its end, as fmod by zero gives no number.
        frame_ = loops_ && last_ > first_ ? first_ + std::fmod(std::max(0.0f, frame_ - last_), last_ - first_) : last_;
    }
    pose();
    // Comes last, so that a callback that starts another range is not overridden.
    if (ended) lastFrameCallback_();
    return 0;
}

void Timeline::seek(float first, float last, bool loop) {
    frame_ = first_ = first;
    last_ = last;
    loops_ = loop;
    playing_ = hasPose_ = true;
    pose();
}

void Timeline::pose() {
    if (bound_.empty()) return;
    // Finds the last range that has begun. With ranges of 0 to 60 and 61 to 90, frame 60.5 still
    // belongs to the first.
    size_t index = 0;
    while (index + 1 < ranges_->size() && frame_ >= (*ranges_)[index + 1].first) ++index;
    const loader::Range& range = (*ranges_)[index];
    for (size_t track = 0; track < range.tracks.size(); ++track) {
        if (Node* node = bound_[index][track]) range.tracks[track].pose(*node, frame_ - range.first);
    }
}

}  // namespace engine
