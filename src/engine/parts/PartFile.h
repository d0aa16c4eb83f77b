#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Easing.h"

namespace engine {

/// A moment of an animation that the game is told about.
struct PartEvent {
    float frame = 0;
    std::string text;
};

/// What an animation file describes: pictures, a tree of parts that show them, and motions. See docs/animations.md.
struct PartFile {
    static constexpr float kFramesPerSecond = 60;
    static constexpr int kNone = -1;

    /// What a track can change. Tracks add to those up to `Rotation`, multiply the scales, and replace the rest.
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Depth, CellIndex, kChannelCount };
    using Pose = std::array<float, kChannelCount>;

    /// A slot for a picture, which the game may exchange.
    struct Cell {
        std::string name;
        std::string image;
        /// The box that a picture is shrunk to fit; without one, pictures keep their size.
        std::optional<Size> size;
        /// The joint, from the box's bottom left corner.
        Vec2 pivot;
    };

    struct Part {
        std::string name;
        int parent = kNone;
        Color tint;
        Pose rest{};
    };

    struct Key {
        float frame = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    struct Track {
        int part = 0;
        Channel channel = X;
        float delay = 0;
        /// The frames after which the keys repeat; 0 when they do not.
        float period = 0;
        std::vector<Key> keys;

        void apply(float frame, Pose& pose) const;
    };

    struct Animation {
        float length = 0;
        /// The frames over which the pose that was showing melts into this animation.
        float blend = 0;
        std::vector<Track> tracks;
        /// In order of time.
        std::vector<PartEvent> userData;
    };

    std::vector<Cell> cells;
    /// Parents come before their children.
    std::vector<Part> parts;
    std::map<std::string, Animation, std::less<>> animations;

    /// Null, with a report, for a file that is missing or malformed. Those who hold a file at one time share it.
    static std::shared_ptr<const PartFile> load(const std::string& path);

    int findCell(std::string_view name) const;
    int findPart(std::string_view name) const;
    /// Fills in the pose of every part at a frame; a null animation gives the rest pose.
    void pose(const Animation* animation, float frame, std::vector<Pose>& poses) const;
};

}  // namespace engine
