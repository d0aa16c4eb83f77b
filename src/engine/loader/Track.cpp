/*
 * Compiles the timelines of a blueprint into ranges of tracks that a Timeline can play. The keys
 * of a property are first split into frames, written values and easings, then turned into a
 * function that sets the property on a node for a given frame. Nodes are looked up by name, both
 * here, to check them and find where they rest, and later when a timeline is bound to its target.
 */
#include "engine/loader/Track.h"

#include <algorithm>

#include "engine/scene/Easing.h"
#include "engine/ui/ImageView.h"

namespace engine::loader {

namespace {

using Pose = std::function<void(Node&, float)>;

// A key whose value is still text, until poseOf() reads it as the type of its property. The easing
// shapes the way to this key from the one before.
struct WrittenKey {
    float frame;
    Attribute value;
    Ease ease;
};
using WrittenKeys = std::vector<WrittenKey>;

Ease readEase(const Attribute& name) {
    const auto ease = easeNamed(name.value);
    if (!ease) name.reject("is not an easing");
    return *ease;
}

WrittenKeys readKeys(const Attribute& property, float delay, Ease usualEase) {
    WrittenKeys keys;
    for (const Attribute& key : property.split()) {
        const auto parts = key.split(":");
        if (parts.empty() || parts.size() > 3) key.reject("is not a key");
        // A lone value sits at frame 0 and ignores the delay. With a delay of 10, the key "30:2"
        // gives the value 2 at frame 40.
        const float frame = parts.size() == 1 ? 0 : parts[0].number() + delay;
        // Frames must rise strictly: poseOf() searches them in order and divides by the distance
        // between neighbours.
        if (frame < 0 || (!keys.empty() && frame <= keys.back().frame)) property.reject("needs rising frames");
        keys.push_back({frame, parts[parts.size() == 1 ? 0 : 1], parts.size() == 3 ? readEase(parts[2]) : usualEase});
    }
    if (keys.empty()) property.reject("has no keys");
    return keys;
}

/// Numbers and colours run from key to key; anything else changes at its key.
template <class Read, class Apply>
Pose poseOf(const WrittenKeys& written, Read read, Apply apply) {
    using Value = decltype(read(written.front().value));
    struct Key {
        float frame;
        Value value;
        Ease ease;
    };
    std::vector<Key> keys;
    // Values are read once, here, so that playing does not parse text on every frame.
    for (const WrittenKey& key : written) keys.push_back({key.frame, read(key.value), key.ease});

    return [keys = std::move(keys), apply](Node& node, float frame) {
        // Finds the first key after the frame. Before the first key its value already holds, and
        // after the last key the last value stays.
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        if (next == keys.begin()) return apply(node, next->value);
        const Key& last = *(next - 1);
        if constexpr (std::is_same_v<Value, float> || std::is_same_v<Value, Color>) {
            if (next != keys.end()) {
                // With the values 10 at frame 0 and 30 at frame 20, frame 5 gives a progress of
                // 0.25, which is 15 when the easing is linear.
                const float progress = (frame - last.frame) / (next->frame - last.frame);
                return apply(node, mix(last.value, next->value, eased(next->ease, progress)));
            }
        }
        apply(node, last.value);
    };
}

void showPicture(Node& node, const std::string& path) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setSpriteFrame(std::string_view(path));
    if (auto* widget = dynamic_cast<PictureWidget*>(&node)) widget->loadTexture(path);
}

/// `rest` is where the node lies in its file.
Pose compilePose(const Attribute& property, const WrittenKeys& keys, Vec2 rest) {
    const std::string& name = property.name;
    // The offset is added to each key as it is read, which makes "dx" and "dy" relative: at a rest
    // x of 100, a "dx" of 20 sets x to 120.
    const auto numbers = [&keys](void (*apply)(Node&, float), float offset = 0) {
        return poseOf(
            keys, [offset](const Attribute& value) { return value.number() + offset; }, apply);
    };
    if (name == "x" || name == "dx")
        return numbers([](Node& n, float x) { n.setPositionX(x); }, name == "x" ? 0 : rest.x);
    if (name == "y" || name == "dy")
        return numbers([](Node& n, float y) { n.setPositionY(y); }, name == "y" ? 0 : rest.y);
    if (name == "scale") return numbers([](Node& n, float scale) { n.setScale(scale); });
    if (name == "scaleX") return numbers([](Node& n, float scale) { n.setScaleX(scale); });
    if (name == "scaleY") return numbers([](Node& n, float scale) { n.setScaleY(scale); });
    if (name == "rotate") return numbers([](Node& n, float degrees) { n.setRotation(degrees); });
    if (name == "opacity") return numbers([](Node& n, float opacity) { n.setOpacity(static_cast<int>(opacity)); });
    if (name == "tint") return poseOf(keys, std::mem_fn(&Attribute::color), std::mem_fn(&Node::setColor));
    if (name == "visible") return poseOf(keys, std::mem_fn(&Attribute::flag), std::mem_fn(&Node::setVisible));
    if (name == "image") return poseOf(keys, std::mem_fn(&Attribute::text), showPicture);
    // Ends the function by throwing, so there is no Pose to return for an unknown property.
    property.reject("cannot be animated");
}

void addTracks(Range& range, const Blueprint& track, Node& built) {
    if (track.kind != "track") throw SceneError(track.where, "a timeline holds only tracks");
    const Attribute* nodeName = track.find("node");
    const Node* node = nodeName ? findTrackNode(built, nodeName->value) : &built;
    if (!node) nodeName->reject("is not in this file");
    const float delay = track.find("delay") ? track.find("delay")->number() : 0;
    const Ease ease = track.find("ease") ? readEase(*track.find("ease")) : Ease::Linear;

    for (const auto& [name, property] : track.attributes) {
        if (name == "node" || name == "delay" || name == "ease") continue;
        // A track without a node moves whichever node the timeline is run on, so a resting place
        // taken from this file would not be a sound base for it.
        if (!nodeName && (name == "dx" || name == "dy")) property.reject("needs a node");
        const WrittenKeys keys = readKeys(property, delay, ease);
        // The range grows to its longest track: one that starts at 31 with a last key at 40 ends
        // at 71.
        range.last = std::max(range.last, range.first + keys.back().frame);
        range.tracks.push_back({nodeName ? nodeName->value : "", compilePose(property, keys, node->getPosition())});
    }
}

bool isNamed(const Node& node, std::string_view name) {
    return std::string_view(node.getName()).substr(0, node.getName().find('@')) == name;
}

Node* findBelow(const Node& parent, std::string_view name) {
    // Direct children are tried before anything deeper. After that the search goes through the
    // whole subtree of one child before the next, so among deeper namesakes the first subtree
    // wins, even over a shallower match in a later one.
    for (Node* child : parent.getChildren()) {
        if (isNamed(*child, name)) return child;
    }
    for (const Node* child : parent.getChildren()) {
        if (Node* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Range> compileRanges(const Blueprint& element, Node& built) {
    std::vector<Range> ranges;
    for (const Blueprint& timeline : element.timelines) {
        Range range;
        // Ranges lie end to end without sharing a frame: after one that ends at 30, the next
        // starts at 31. Timeline relies on this to find the range from the frame alone.
        range.first = range.last = ranges.empty() ? 0 : ranges.back().last + 1;
        for (const Blueprint& track : timeline.children) addTracks(range, track, built);
        for (const auto& [name, attribute] : timeline.attributes) {
            if (name == "name") {
                range.name = attribute.value;
            } else if (name == "length") {
                // Replaces the end found from the keys, so it can lengthen the range or cut it
                // short; this is why the tracks are added first. A negative length counts as 0.
                range.last = range.first + std::max(0.0f, attribute.number());
            } else {
                attribute.reject("is unknown to a timeline");
            }
        }
        ranges.push_back(std::move(range));
    }
    return ranges;
}

Node* findTrackNode(Node& root, std::string_view name) {
    if (name.empty()) return &root;
    Node* below = findBelow(root, name);
    // A node below wins over a root of the same name. Null when neither matches.
    return below || !isNamed(root, name) ? below : &root;
}

}  // namespace engine::loader
