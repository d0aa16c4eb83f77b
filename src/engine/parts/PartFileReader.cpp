/*
 * Loads an animation file and checks it while building a PartFile. load() opens and expands the
 * document, then Reader walks the elements in order: cells and parts go into lists, and animations
 * become tracks and events. Parts and tracks refer to others by index, so a name must be declared
 * above its use. A mistake throws SceneError, which load() turns into a report and null, so a
 * half-read file never gets out.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/loader/Blueprint.h"
#include "engine/parts/PartFile.h"

namespace engine {

namespace {

using loader::Attribute;
using loader::Blueprint;
using loader::SceneError;
using Channel = PartFile::Channel;

// One property may stand for several channels: scale is listed twice, so its keys make a track for
// each axis.
constexpr std::pair<std::string_view, Channel> kTrackProperties[] = {{"dx", Channel::X},
                                                                     {"dy", Channel::Y},
                                                                     {"rotate", Channel::Rotation},
                                                                     {"scale", Channel::ScaleX},
                                                                     {"scale", Channel::ScaleY},
                                                                     {"scaleX", Channel::ScaleX},
                                                                     {"scaleY", Channel::ScaleY},
                                                                     {"opacity", Channel::Opacity},
                                                                     {"z", Channel::Depth},
                                                                     {"cell", Channel::CellIndex}};

// Turns a misspelt attribute into an error, where the lookups by name would pass over it and use
// their defaults.
void allowOnly(const Blueprint& element, std::initializer_list<std::string_view> names) {
    for (const auto& [name, attribute] : element.attributes) {
        if (std::ranges::find(names, name) == names.end()) attribute.reject("is unknown to <" + element.kind + ">");
    }
}

const Attribute& required(const Blueprint& element, const std::string& name) {
    const Attribute* attribute = element.find(name);
    if (!attribute) throw SceneError(element.where, "<" + element.kind + "> needs " + name);
    return *attribute;
}

float numberOr(const Blueprint& element, std::string_view name, float otherwise) {
    const Attribute* attribute = element.find(name);
    return attribute ? attribute->number() : otherwise;
}

Vec2 pairOr(const Blueprint& element, std::string_view name, Vec2 otherwise) {
    const Attribute* attribute = element.find(name);
    return attribute ? attribute->pair() : otherwise;
}

std::string textOf(const Blueprint& element, std::string_view name) {
    const Attribute* attribute = element.find(name);
    return attribute ? attribute->value : "";
}

// The dereference relies on reject() throwing.
Ease easeOf(const Attribute& name) {
    const auto ease = easeNamed(name.value);
    if (!ease) name.reject("is not an easing");
    return *ease;
}

/// Turns the expanded elements of a file into a PartFile. Throws SceneError.
class Reader {
public:
    // Moves the result out, so a Reader serves for one file.
    PartFile read(const Blueprint& root) {
        if (root.kind != "parts") throw SceneError(root.where, "the root must be <parts>");
        readElement(root, PartFile::kNone);
        return std::move(file_);
    }

private:
    // A part's index becomes the parent of what is inside it; other elements pass on the parent
    // they were given. A part is stored before its children are read, which keeps parents first in
    // the list.
    void readElement(const Blueprint& element, int parent) {
        // The children of an animation are motions, not parts, so it reads them itself.
        if (element.kind == "anim") return readAnimation(element);
        if (element.kind == "part") {
            parent = readPart(element, parent);
        } else if (element.kind == "cell") {
            allowOnly(element, {"name", "image", "w", "h", "pivot"});
            readCell(element);
        } else if (element.kind == "parts") {
            allowOnly(element, {});
        } else {
            throw SceneError(element.where, "unknown element <" + element.kind + ">");
        }
        for (const Blueprint& child : element.children) readElement(child, parent);
    }

    // Also serves a part that brings its own picture. The cell then takes the part's name, which
    // must not be that of another cell.
    int readCell(const Blueprint& element) {
        PartFile::Cell cell{textOf(element, "name"), textOf(element, "image"), {}, {}};
        if (!cell.name.empty() && file_.findCell(cell.name) != PartFile::kNone)
            element.find("name")->reject("is taken");
        // Any one of the three calls for a box, and a box needs both w and h. Without a pivot the
        // joint is the middle: 40 by 20 gives (20, 10).
        if (element.find("w") || element.find("h") || element.find("pivot")) {
            cell.size = Size(required(element, "w").number(), required(element, "h").number());
            cell.pivot = pairOr(element, "pivot", cell.size->center());
        }
        file_.cells.push_back(std::move(cell));
        return static_cast<int>(file_.cells.size()) - 1;
    }

    int cellNamed(const Attribute& name) const {
        const int cell = file_.findCell(name.value);
        if (cell == PartFile::kNone) name.reject("is not a cell declared above");
        return cell;
    }

    int readPart(const Blueprint& element, int parent) {
        allowOnly(element, {"name", "cell", "image", "w", "h", "pivot", "x", "y", "step", "rotate", "scale", "opacity",
                            "tint", "z"});
        PartFile::Part part{textOf(element, "name"), parent, kWhite, {}};
        if (!part.name.empty() && file_.findPart(part.name) != PartFile::kNone)
            element.find("name")->reject("is taken");
        if (const Attribute* tint = element.find("tint")) part.tint = tint->color();

        int cell = PartFile::kNone;
        // A named cell goes before a picture of the part's own; with neither, the part starts with
        // kNone.
        if (const Attribute* shared = element.find("cell")) {
            cell = cellNamed(*shared);
        } else if (element.find("image") || element.find("w")) {
            cell = readCell(element);
        }
        const Vec2 step = pairOr(element, "step", {});
        const Vec2 scale = pairOr(element, "scale", {1, 1});
        // The values stand in the order of Channel. The step is added once for each of the
        // element's steps: x 10 with a step of 5 gives 25 when steps.x is 3. Without z, a part
        // takes the rest depth of its parent, which is already in the list.
        part.rest = {numberOr(element, "x", 0) + step.x * element.steps.x,
                     numberOr(element, "y", 0) + step.y * element.steps.y,
                     numberOr(element, "rotate", 0),
                     scale.x,
                     scale.y,
                     numberOr(element, "opacity", 255),
                     numberOr(element, "z", parent == PartFile::kNone ? 0 : file_.parts[parent].rest[Channel::Depth]),
                     static_cast<float>(cell)};
        file_.parts.push_back(std::move(part));
        return static_cast<int>(file_.parts.size()) - 1;
    }

    void readAnimation(const Blueprint& element) {
        allowOnly(element, {"name", "length", "blend"});
        PartFile::Animation animation;
        const Attribute& length = required(element, "length");
        // Has to be known before the children are read, as events are checked against it.
        animation.length = length.number();
        if (animation.length < 1) length.reject("is less than a frame");
        animation.blend = numberOr(element, "blend", 0);
        for (const Blueprint& child : element.children) readMotion(child, 0, animation);
        // Stable, so that events on the same frame keep the order of the file.
        std::ranges::stable_sort(animation.userData, {}, &PartEvent::frame);

        const Attribute& name = required(element, "name");
        // emplace() leaves an existing animation as it is and answers false, which catches a
        // second one of the same name.
        if (!file_.animations.emplace(name.value, std::move(animation)).second) name.reject("is taken");
    }

    // Delays add up on the way down: a track with delay 10 in a clip with delay 30 starts at 40.
    // Clips may be nested and leave nothing behind but that sum.
    void readMotion(const Blueprint& element, float delay, PartFile::Animation& animation) const {
        delay += numberOr(element, "delay", 0);
        if (element.kind == "track") {
            readTracks(element, delay, animation.tracks);
        } else if (element.kind == "clip") {
            allowOnly(element, {"delay"});
            for (const Blueprint& child : element.children) readMotion(child, delay, animation);
        } else if (element.kind == "event") {
            allowOnly(element, {"delay", "text"});
            // The summed delay is the event's frame; both ends, 0 and the length, are allowed.
            if (delay < 0 || delay > animation.length) throw SceneError(element.where, "<event> is outside its <anim>");
            animation.userData.push_back({delay, textOf(element, "text")});
        } else {
            throw SceneError(element.where, "<" + element.kind + "> does not belong in an <anim>");
        }
    }

    // Makes one track for each pair of a named part and a written channel: two parts with dx and
    // scale give six tracks, as scale counts twice.
    void readTracks(const Blueprint& element, float delay, std::vector<PartFile::Track>& tracks) const {
        allowOnly(element, {"part", "delay", "every", "ease", "dx", "dy", "rotate", "scale", "scaleX", "scaleY",
                            "opacity", "z", "cell"});
        const Ease ease = element.find("ease") ? easeOf(*element.find("ease")) : Ease::SineInOut;
        for (const Attribute& name : required(element, "part").split()) {
            const int part = file_.findPart(name.value);
            if (part == PartFile::kNone) name.reject("is not a part declared above");
            for (const auto& [property, channel] : kTrackProperties) {
                if (const Attribute* keys = element.find(property)) {
                    tracks.push_back(
                        {part, channel, delay, numberOr(element, "every", 0), readKeys(*keys, channel, ease)});
                }
            }
        }
    }

    // A lone value is a key at frame 0, 10:5 is the value 5 at frame 10, and a third field
    // replaces the track's easing for that key. Two keys may share a frame, which makes a jump.
    // Sampling in PartFile relies on the order and on there being at least one key.
    std::vector<PartFile::Key> readKeys(const Attribute& written, Channel channel, Ease ease) const {
        std::vector<PartFile::Key> keys;
        for (const Attribute& word : written.split()) {
            const auto fields = word.split(":");
            if (fields.empty() || fields.size() > 3) word.reject("is not frame:value or frame:value:easing");
            const Attribute& value = fields[fields.size() == 1 ? 0 : 1];
            PartFile::Key key{fields.size() == 1 ? 0 : fields[0].number(),
                              channel == Channel::CellIndex ? static_cast<float>(cellNamed(value)) : value.number(),
                              fields.size() == 3 ? easeOf(fields[2]) : ease};
            // Depths and cells switch at their key, even if an easing is written. Eased, a change
            // from cell 2 to cell 5 would pass through 3 and 4.
            if (channel >= Channel::Depth) key.ease = Ease::Step;
            if (!keys.empty() && key.frame < keys.back().frame) word.reject("is earlier than the key before it");
            keys.push_back(key);
        }
        if (keys.empty()) written.reject("has no keys");
        return keys;
    }

    PartFile file_;
};

/// The files that some player still holds, so that a garden of cats reads its file once.
struct FilesInUse : Singleton<FilesInUse> {
    // Weak, so that the list keeps no file alive; an entry whose file is gone is filled again by
    // the next load().
    std::map<std::string, std::weak_ptr<const PartFile>> byPath;
};

}  // namespace

std::shared_ptr<const PartFile> PartFile::load(const std::string& path) {
    // The reference stays good to the end, as a map does not move its entries. After a failure the
    // entry remains empty, and the next call tries again.
    auto& inUse = FilesInUse::getInstance()->byPath[path];
    if (auto file = inUse.lock()) return file;
    try {
        loader::DocumentStore store;
        const loader::Document* document = store.open(path);
        if (!document) {
            reportMissing("file", path);
            return nullptr;
        }
        auto file = std::make_shared<const PartFile>(Reader().read(loader::expand(*document)));
        inUse = file;
        return file;
    } catch (const SceneError& error) {
        log(error.what());
        reportMissing("well-formed animation file", error.what());
        return nullptr;
    }
}

}  // namespace engine
