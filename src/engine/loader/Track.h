#pragma once

#include <functional>

#include "engine/loader/Blueprint.h"
#include "engine/scene/Node.h"

namespace engine::loader {

/// The keys of one property of one node.
struct Track {
    /// Empty for the node that the timeline runs on.
    std::string nodeName;
    /// Gives the node the property's value at a frame of the range.
    std::function<void(Node&, float frame)> pose;
};

/// A named stretch of a timeline.
struct Range {
    std::string name;
    float first = 0;
    float last = 0;
    std::vector<Track> tracks;
};

/// The ranges of an element's timelines. `built` is the element as a node. Throws SceneError.
std::vector<Range> compileRanges(const Blueprint& element, Node& built);

/// The node that a track moves, which is `root` or lies below it. What follows an "@" in a node's name does not count.
Node* findTrackNode(Node& root, std::string_view name);

}  // namespace engine::loader
