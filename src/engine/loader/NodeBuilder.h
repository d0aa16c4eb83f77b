#pragma once

#include "engine/loader/Blueprint.h"
#include "engine/scene/Node.h"

namespace engine::loader {

/// Makes the nodes of a file's root. Throws SceneError.
Node* buildRoot(const Blueprint& blueprint);

}  // namespace engine::loader
