#pragma once

// The tutorial's pointing cursors.

#include "engine/scene/Node.h"

namespace Scenes {

inline constexpr const char* kCursolName = "tutorialCursol";

/// Which way a cursor points. Its tip is at its position.
enum class CursolType { Top = 0, Down = 1, Left = 2, Right = 3 };

const char* getCursolCsbName(CursolType type);

/// Adds a cursor to the node and starts it, unless there is one of that name below it. Returns the cursor.
engine::Node* addTutorialCursol(engine::Node* node, const std::string& name, CursolType type);

/// The same, placed at these fractions of the node's size.
engine::Node* pointAt(engine::Node* node, const std::string& name, CursolType type,
                      engine::Vec2 fraction = engine::kAnchorCenter);

/// Start or stop a cursor that lies below `root`.
void playCursol(engine::Node* root, std::string_view name, CursolType type);
void stopCursol(engine::Node* root, std::string_view name);

}  // namespace Scenes
