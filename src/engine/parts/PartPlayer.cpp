/*
 * Plays one animation of a shared, read-only file in two separate paths. A scheduled callback
 * moves the play position and reports the user data it passes, while drawing works out the poses
 * at that position, hangs the parts on their parents and sorts them by depth. Nothing advances or
 * draws until play() has found an animation. Listeners may call back into the player, so the
 * advancing path checks its state again after each call.
 */
#include "engine/parts/PartPlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

namespace {

constexpr auto kAdvanceKey = "advance";

using Channel = PartFile::Channel;

}  // namespace

// A null file becomes an empty one, so name lookups miss instead of reading through null. The size
// of hidden_ comes from file_, which must therefore stay declared before it.
PartPlayer::PartPlayer(std::shared_ptr<const PartFile> file)
    : file_(file ? std::move(file) : std::make_shared<PartFile>()), hidden_(file_->parts.size()) {
    // A cell without an image still gets an empty slot, because textures_ is indexed by cell
    // number.
    for (const PartFile::Cell& cell : file_->cells) {
        textures_.emplace_back(cell.image.empty() ? nullptr : TextureCache::getInstance()->addImage(cell.image));
    }
}

PartPlayer::~PartPlayer() = default;

void PartPlayer::play(std::string_view animation, int loops, float startFrame) {
    const auto found = file_->animations.find(animation);
    if (found == file_->animations.end()) return reportMissing("animation", animation);

    // Taken before animation_ and frame_ change, so a blend that is interrupted goes on from the
    // mixed pose on screen. The first play has nothing to blend from.
    blendFrom_ = animation_ ? showingPoses() : std::vector<PartFile::Pose>();
    animationName_ = found->first;
    // Points into the map of file_, which stays alive as long as the player holds it.
    animation_ = &found->second;
    frame_ = std::clamp(startFrame, 0.f, animation_->length);
    framesPlayed_ = 0;
    // A negative count becomes kForever.
    passesLeft_ = std::max(loops, kForever);
    // Skips what lies before the start frame, and relies on user data being in frame order. With
    // data at 0, 10 and 20, a start at 10 gives index 1, so the entry at 10 is still announced.
    nextUserData_ = std::ranges::count_if(animation_->userData, [this](auto& data) { return data.frame < frame_; });
    paused_ = false;
    ++playCount_;
    scheduleEachFrame(kAdvanceKey, [this](float seconds) { advance(seconds); });
}

void PartPlayer::advance(float seconds) {
    if (paused_) return;
    // Keeps the player alive if a listener drops the last other reference to it.
    const RefPtr<PartPlayer> held = this;
    // Runs on across loops, unlike frame_, because the blend is measured from the call to play().
    framesPlayed_ += seconds * PartFile::kFramesPerSecond;
    float target = frame_ + seconds * PartFile::kFramesPerSecond;
    // Each turn handles one pass. With length 30, frame 28 and a step of 5, the target 33 ends the
    // pass, then 3 is left for the next one. If a listener interrupts, the rest of the step is
    // dropped.
    while (announceUserData(target)) {
        frame_ = std::min(target, animation_->length);
        if (target < animation_->length) return;
        if (passesLeft_ != kForever && --passesLeft_ == 0) {
            // The last pose is held unmixed, even if the blend was longer than the playing time.
            // The callback comes last because it may call play() again.
            blendFrom_.clear();
            unschedule(kAdvanceKey);
            return playEndCallback(this);
        }
        target -= animation_->length;
        nextUserData_ = 0;
    }
}

/// False when a listener paused or restarted the player, or took it off the screen.
bool PartPlayer::announceUserData(float untilFrame) {
    const unsigned playCount = playCount_;
    const auto& all = animation_->userData;
    while (nextUserData_ < all.size() && all[nextUserData_].frame <= untilFrame) {
        // The index moves on before the callback, since play() inside it sets a new index that
        // must not be overwritten. It also lets a resumed player go on with the next entry.
        const PartEvent& data = all[nextUserData_++];
        frame_ = data.frame;
        userDataCallback(this, &data);
        if (paused_ || playCount != playCount_ || !isRunning()) return false;
    }
    return true;
}

void PartPlayer::setPartVisible(std::string_view part, bool visible) {
    const int index = file_->findPart(part);
    if (index == PartFile::kNone) return reportMissing("part", part);
    hidden_[index] = !visible;
}

std::optional<PartPlayer::PartState> PartPlayer::getPartState(std::string_view part, std::optional<float> frame) const {
    const int index = file_->findPart(part);
    if (index == PartFile::kNone) return std::nullopt;
    auto poses = showingPoses();
    if (frame) file_->pose(animation_, *frame, poses);

    // The default draw state leaves out the node's own placement, but flipping still applies.
    const Placed placed = place(poses, {})[index];
    PartState state{placed.transform, placed.tint, {}, {}, {}};
    if (placed.cell != PartFile::kNone) {
        const PartFile::Cell& cell = file_->cells[placed.cell];
        state.cell = cell.name;
        state.size = cell.size.value_or(pictureBox(placed.cell).size);
        state.pivot = cell.size ? cell.pivot : state.size.center();
    }
    return state;
}

void PartPlayer::changeTexture(std::string_view cell, Texture* texture) {
    const int index = file_->findCell(cell);
    if (index == PartFile::kNone) return reportMissing("cell", cell);
    textures_[index] = texture;
}

Texture* PartPlayer::getTexture(std::string_view cell) const {
    const int index = file_->findCell(cell);
    return index == PartFile::kNone ? nullptr : textures_[index].get();
}

std::vector<PartFile::Pose> PartPlayer::showingPoses() const {
    std::vector<PartFile::Pose> poses;
    file_->pose(animation_, frame_, poses);
    // The empty check comes first because animation_ is null before the first play. A blend of 0
    // returns here too, before the division below.
    if (blendFrom_.empty() || framesPlayed_ >= animation_->blend) return poses;

    const float share = eased(Ease::SineInOut, framesPlayed_ / animation_->blend);
    for (std::size_t part = 0; part < poses.size(); ++part) {
        // Channels after Opacity are not mixed and switch to the new animation at once.
        for (int channel = 0; channel <= Channel::Opacity; ++channel) {
            poses[part][channel] = mix(blendFrom_[part][channel], poses[part][channel], share);
        }
    }
    return poses;
}

std::vector<PartPlayer::Placed> PartPlayer::place(const std::vector<PartFile::Pose>& poses,
                                                  const DrawState& state) const {
    const Placed root{state.transform * Affine{.a = flipped_ ? -1.f : 1.f}, state.tint, 0, PartFile::kNone};
    std::vector<Placed> placed;
    placed.reserve(poses.size());
    for (std::size_t index = 0; index < poses.size(); ++index) {
        const PartFile::Part& part = file_->parts[index];
        const PartFile::Pose& pose = poses[index];
        // A parent must come before its children in the file, since its placement is read from
        // those already made.
        const Placed& parent = part.parent == PartFile::kNone ? root : placed[part.parent];
        const float opacity = hidden_[index] ? 0 : std::clamp(pose[Channel::Opacity], 0.f, 255.f);
        const Affine local = Affine::place({pose[Channel::X], pose[Channel::Y]}, pose[Channel::Rotation],
                                           {pose[Channel::ScaleX], pose[Channel::ScaleY]});
        placed.push_back({parent.transform * local,
                          parent.tint * part.tint.withAlpha(static_cast<std::uint8_t>(opacity * part.tint.a / 255)),
                          pose[Channel::Depth], static_cast<int>(pose[Channel::CellIndex])});
    }
    return placed;
}

/// A small picture is not enlarged, so the blank that stands for no clothes costs next to nothing to draw.
Rect PartPlayer::pictureBox(int cell) const {
    const PartFile::Cell& slot = file_->cells[cell];
    Size size = textures_[cell] ? textures_[cell]->getContentSize() : Size();
    if (!slot.size) return {-size.center(), size};
    // The smaller ratio keeps the proportions: a 200 by 200 picture in a 100 by 50 slot is scaled
    // by 0.25 to 50 by 50.
    size = size * std::min({1.f, slot.size->width / size.width, slot.size->height / size.height});
    // Centres the picture in the slot, measured from the pivot. In that example, a pivot of (50,
    // 0) puts the corner at (-25, 0).
    return {slot.size->center() - slot.pivot - size.center(), size};
}

void PartPlayer::draw(Renderer& renderer, const DrawState& state) {
    if (!animation_) return;
    auto placed = place(showingPoses(), state);
    std::erase_if(placed, [this](const Placed& part) {
        return part.tint.a == 0 || part.cell == PartFile::kNone || !textures_[part.cell];
    });
    // Higher depths are drawn later, on top. The stable sort keeps file order among equal depths,
    // so they do not swap between frames.
    std::ranges::stable_sort(placed, {}, &Placed::depth);
    for (const Placed& part : placed) {
        renderer.drawFrame(textures_[part.cell].get(), pictureBox(part.cell), {part.transform, part.tint});
    }
}

}  // namespace engine
