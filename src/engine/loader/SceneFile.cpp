#include "engine/loader/SceneFile.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/loader/NodeBuilder.h"
#include "engine/loader/Track.h"

namespace engine {

namespace {

struct Prepared {
    loader::Blueprint blueprint;
    std::shared_ptr<const Timeline::Ranges> ranges;
};

/// The files that have been read. Failures are not kept, since a download may mend them.
class SceneFileCache : public Singleton<SceneFileCache> {
public:
    /// What `make` makes of the file, or null when either fails.
    template <class Make>
    auto load(const std::string& path, Make make) -> decltype(make(std::declval<Prepared&>())) {
        try {
            if (Prepared* file = prepare(path)) return make(*file);
            reportMissing("file", path);
        } catch (const loader::SceneError& error) {
            log(error.what());
            reportMissing("well-formed scene file", error.what());
        }
        return nullptr;
    }

private:
    Prepared* prepare(const std::string& path) {
        if (const auto known = files_.find(path); known != files_.end()) return &known->second;
        const loader::Document* document = documents_.open(path);
        if (!document) return nullptr;
        Prepared file{loader::expand(*document), nullptr};
        // Tracks are checked against the file's own nodes, and measure their offsets from them.
        file.ranges = std::make_shared<Timeline::Ranges>(
            file.blueprint.timelines.empty() ? Timeline::Ranges()
                                             : compileRanges(file.blueprint, *buildRoot(file.blueprint)));
        return &files_.emplace(path, std::move(file)).first->second;
    }

    loader::DocumentStore documents_{"Scene/Styles.csb"};
    std::map<std::string, Prepared> files_;
};

}  // namespace

Node* loadSceneFile(const std::string& path) {
    return SceneFileCache::getInstance()->load(path, [](const Prepared& file) { return buildRoot(file.blueprint); });
}

Timeline* loadTimeline(const std::string& path) {
    return SceneFileCache::getInstance()->load(path,
                                               [](const Prepared& file) { return create<Timeline>(file.ranges); });
}

void forgetSceneFiles() { SceneFileCache::destroyInstance(); }

}  // namespace engine
