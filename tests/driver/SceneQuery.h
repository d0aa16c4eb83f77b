#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace drive {

constexpr engine::Vec2 kMiddle{667, 375};

inline engine::EventDispatcher& events() { return *engine::EventDispatcher::getInstance(); }

/// The visible nodes of the running scene that match a path, in draw order.
///
/// Steps are joined by "/". A name matches at any depth below the step before it, "#2" is that step's third child, and
/// "=text" is a widget that reads exactly so.
std::vector<engine::Node*> findShown(std::string_view path);

/// What the node itself reads: a label's string, a button's title.
std::string textOf(const engine::Node& node);
/// The visible texts of the node and its descendants, one after another.
std::string textBelow(const engine::Node& node);
/// The names from the scene down to the node.
std::string pathOf(const engine::Node& node);
/// The running scene's visible nodes, one to a line, with kind, name, box and text.
std::string describeScene();

/// Where to put a finger, or why there is no such place.
struct Aim {
    std::optional<engine::Vec2> point;
    /// The widget that must get the touch, if the target is or holds one.
    engine::Node* listener = nullptr;
    std::string obstacle;
};

/// Aims at the first match that a finger can reach.
Aim aimAt(std::string_view path);
Aim aimAt(engine::Node& target);
/// The visible widgets that take touches, covered or not.
std::vector<engine::Node*> liveWidgets();
/// The topmost of them at that point, if any.
engine::Node* widgetAt(engine::Vec2 point);

}  // namespace drive
