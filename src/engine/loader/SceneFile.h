#pragma once

#include <string>

#include "engine/loader/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

/// Builds the nodes of a scene file (docs/scene-files.md). The root lives to the end of the frame unless it is held.
/// Null, with a message, when the file is missing or malformed. Each file is read only once.
Node* loadSceneFile(const std::string& path);

/// A new timeline of the file, paused; without ranges when the file has none. Null as for `loadSceneFile`.
Timeline* loadTimeline(const std::string& path);

/// Makes the next loads read their files again, as they should after a download.
void forgetSceneFiles();

}  // namespace engine
