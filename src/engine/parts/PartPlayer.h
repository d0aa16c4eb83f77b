#pragma once

#include "engine/parts/PartFile.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Plays the animations of one file. It advances while hidden, and its pictures are its own to exchange.
class PartPlayer : public Node {
public:
    /// A loop count that never ends.
    static constexpr int kForever = 0;

    /// A part at one moment.
    struct PartState {
        /// From the part's joint to the player's space.
        Affine transform;
        /// With the opacity, and all that has cascaded down from the part's parents.
        Color tint;
        /// Empty for a part that shows nothing.
        std::string_view cell;
        Size size;
        /// The joint, from the bottom left corner of that size.
        Vec2 pivot;
    };

    /// With a null file the player is empty and ignores all that it is asked.
    explicit PartPlayer(std::shared_ptr<const PartFile> file);
    ~PartPlayer() override;

    /// Plays `loops` passes and holds the last pose. An unknown name is reported and changes nothing.
    void play(std::string_view animation, int loops = kForever, float startFrame = 0);
    void animePause() { paused_ = true; }
    void animeResume() { paused_ = false; }
    const std::string& getAnimationName() const { return animationName_; }
    float getFrame() const { return frame_; }

    /// Hides the part and all that hangs on it, whatever the animation says.
    void setPartVisible(std::string_view part, bool visible);
    /// The part at a frame of the current animation, or as it is showing.
    std::optional<PartState> getPartState(std::string_view part, std::optional<float> frame = {}) const;
    void changeTexture(std::string_view cell, Texture* texture);
    Texture* getTexture(std::string_view cell) const;

    void setFlippedX(bool flipped) { flipped_ = flipped; }
    bool isFlippedX() const { return flipped_; }

    void draw(Renderer& renderer, const DrawState& state) override;

    Callback<void(PartPlayer*, const PartEvent*)> userDataCallback;
    Callback<void(PartPlayer*)> playEndCallback;

private:
    /// One part, posed and hung on its parents.
    struct Placed {
        Affine transform;
        Color tint;
        float depth;
        int cell;
    };

    void advance(float seconds);
    bool announceUserData(float untilFrame);
    std::vector<PartFile::Pose> showingPoses() const;
    std::vector<Placed> place(const std::vector<PartFile::Pose>& poses, const DrawState& state) const;
    Rect pictureBox(int cell) const;

    std::shared_ptr<const PartFile> file_;
    std::vector<RefPtr<Texture>> textures_;
    std::vector<bool> hidden_;

    const PartFile::Animation* animation_ = nullptr;
    std::string animationName_;
    float frame_ = 0;
    int passesLeft_ = kForever;
    std::size_t nextUserData_ = 0;
    unsigned playCount_ = 0;
    std::vector<PartFile::Pose> blendFrom_;
    float framesPlayed_ = 0;
    bool paused_ = false;
    bool flipped_ = false;
};

}  // namespace engine
