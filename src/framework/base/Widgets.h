#pragma once

// Small things that many screens do with the widgets of their scene files. All accept a null root.

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "framework/base/ButtonTouchHandler.h"
#include "framework/base/UtilScene.h"

namespace Scenes {

/// The speed at which most timelines play.
inline constexpr float kHalfSpeed = 0.5f;

/// The descendant of that name and kind, for something that may well be absent.
template <class T = Node>
T* probe(const Node* root, std::string_view name) {
    return dynamic_cast<T*>(UtilScene::getChildByName(root, name));
}

/// The same for something that ought to be there: the game carries on without it, and a test fails.
template <class T = Node>
T* find(const Node* root, std::string_view name) {
    T* found = probe<T>(root, name);
    if (root && !found) reportMissing("widget", fmt::format("{} in {}", name, root->getName()));
    return found;
}

/// Calls `visit(widget, number)` for "btnTab1", "btnTab2" and so on, from `first` until one is missing.
template <class T = Node, class Visit>
void forEachNumbered(const Node* root, std::string_view prefix, Visit visit, int first = 1) {
    for (int number = first; T* widget = probe<T>(root, fmt::format("{}{}", prefix, number)); ++number) {
        visit(widget, number);
    }
}

/// Gives the named button the guarded touch handler, and returns it.
Button* bindButton(const Node* root, std::string_view name, ButtonAction action, ButtonOptions options = {});

/// Plays a named range of a file's timeline once on the node, and then calls `then`.
void playThen(Node* node, const std::string& file, std::string_view animation, Callback<> then, float speed = 0);

/// Shows the node and loops a file's timeline on it, or stops and hides it: for badges, arrows and other markers.
void showLooping(Node* node, bool shown, const std::string& file, float speed = kHalfSpeed);

inline constexpr const char* kBadgeFile = "Scene/Common/Badge/BadgeNode.csb";
inline constexpr const char* kStoryBadgeFile = "Scene/Common/Badge/StoryBadgeNode.csb";

/// Fills `row` with `count` marks named "point0", "point1" and so on, side by side about its centre: a pager's dots.
void addPageDots(Node* row, int count);

/// A black veil over the whole window, named "sceneFilter".
Node* createSceneFilter(int opacity = 150);

/// A touch area of that size: a button of the blank picture in all three states, sliced so it stretches.
Button* createBlankButton(Size size);

Size winSize();

/// Adds a popup or the like to the running scene, and returns it.
template <class T>
T* addToScene(T* node, int z = ZOrder::kPopup) {
    if (Node* scene = UtilScene::getRunningScene()) scene->addChild(node, z);
    return node;
}

}  // namespace Scenes
