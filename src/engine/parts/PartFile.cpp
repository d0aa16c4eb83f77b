/*
 * Works out the pose of each part at a given frame. pose() starts from the rest poses and lets the
 * animation's tracks change them in their order, so nothing carries over from the frame before.
 */
#include "engine/parts/PartFile.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? PartFile::kNone : static_cast<int>(found - list.begin());
}

// Needs sorted keys, at least one. Outside them the nearest key's value holds; linear keys 0:0 and
// 10:100 give 50 at frame 5. Of two keys on one frame the later wins.
float valueAt(const std::vector<PartFile::Key>& keys, float frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &PartFile::Key::frame);
    if (next == keys.begin()) return next->value;
    const PartFile::Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

}  // namespace

void PartFile::Track::apply(float frame, Pose& pose) const {
    frame -= delay;
    // Rounding down brings negative frames into the period too: with delay 10 and period 20, frame
    // 5 becomes 15.
    if (period > 0) frame -= period * std::floor(frame / period);
    // Before its first key, a track that replaces a value leaves it alone.
    if (channel <= Rotation) {
        pose[channel] += valueAt(keys, frame);
    } else if (channel <= ScaleY) {
        pose[channel] *= valueAt(keys, frame);
    } else if (frame >= keys.front().frame) {
        pose[channel] = valueAt(keys, frame);
    }
}

int PartFile::findCell(std::string_view name) const { return indexOf(cells, name); }

int PartFile::findPart(std::string_view name) const { return indexOf(parts, name); }

void PartFile::pose(const Animation* animation, float frame, std::vector<Pose>& poses) const {
    poses.resize(parts.size());
    std::ranges::transform(parts, poses.begin(), &Part::rest);
    if (!animation) return;
    for (const Track& track : animation->tracks) track.apply(frame, poses[track.part]);
}

}  // namespace engine
