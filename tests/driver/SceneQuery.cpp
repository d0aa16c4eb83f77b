/*
 * Looks up nodes of the running scene by path, reads their texts and works out where a finger
 * could touch them. Most queries start from `shownFrom`, which lists visible nodes in draw order,
 * so a later node lies in front of an earlier one. `findShown` narrows such lists one path step at
 * a time, `coverAt` searches one from its end for what is in the way, and `widgetAt` takes the
 * last hit. Nothing is kept between calls, and the results are plain pointers into the scene tree.
 */
#include "driver/SceneQuery.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/base/Value.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace drive {

using namespace engine;

namespace {

using Nodes = std::vector<Node*>;

/// Where to try a finger, as fractions of what shows of the target.
constexpr Vec2 kAimingPoints[] = {{0.5, 0.5},   {0.5, 0.15},  {0.5, 0.85},  {0.1, 0.5},  {0.9, 0.5},
                                  {0.03, 0.03}, {0.97, 0.03}, {0.03, 0.97}, {0.97, 0.97}};

Node* runningScene() { return Director::getInstance()->getRunningScene(); }

// A hidden node cuts off its whole subtree. The node itself is added by a callback of its own, so
// that `inDrawOrder` decides where it stands among its children.
void collectShown(Node& node, Nodes& found) {
    if (node.isVisible())
        node.inDrawOrder([&](Node& child) { collectShown(child, found); }, [&] { found.push_back(&node); });
}

/// The node and its descendants, in draw order.
Nodes shownFrom(Node* root) {
    Nodes found;
    // Without a root the list is empty, so `runningScene()` may be passed unchecked.
    if (root) collectShown(*root, found);
    return found;
}

Nodes matchesBelow(Node& parent, std::string_view step) {
    if (step.starts_with('#')) {
        const auto index = static_cast<size_t>(textToInt(step.substr(1)));
        const auto& children = parent.getChildren();
        // Hidden children count as well, so "#2" stays the same child whichever of its siblings
        // show. An index past the end, or a hidden child, matches nothing.
        return index < children.size() && children[index]->isShown() ? Nodes{children[index]} : Nodes();
    }
    Nodes found = shownFrom(&parent);
    // The parent can match a text step but not a name step: "ok/=Yes" finds the widget "ok" itself
    // if it reads "Yes", while "a/a" needs a second "a" further down.
    std::erase_if(found, [&](Node* node) {
        if (!step.starts_with('=')) return node == &parent || node->getName() != step;
        return !dynamic_cast<Widget*>(node) || textOf(*node) != step.substr(1);
    });
    return found;
}

std::string kindOf(const Node& node) {
    // The demangler allocates with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full ? full.get() : "Node";
    // The search for the last colon stops at the first "<", so that "a::B<c::D>" gives "B<c::D>"
    // and not "D>". With no colon at all, `npos + 1` is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void describe(const Node& node, size_t depth, std::string& out) {
    if (!node.isVisible()) return;
    const Rect box = node.getWorldBox();
    out += fmt::format("{:{}}{}", "", 2 * depth, kindOf(node));
    if (!node.getName().empty()) out += " " + node.getName();
    out += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", box.minX(), box.minY(), box.size.width, box.size.height);
    if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && !widget->isEnabled()) out += " disabled";
    if (std::string text = textOf(node); !text.empty()) {
        // Line feeds are spelled out so that each node keeps to one line of the tree.
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
        out += " \"" + text + '"';
    }
    out += '\n';
    for (const auto& child : node.getChildren()) describe(*child, depth + 1, out);
}

Widget* asTouchable(Node* node) {
    auto* widget = dynamic_cast<Widget*>(node);
    return widget && widget->isTouchEnabled() ? widget : nullptr;
}

// Climbs to the root, so an enabled button in a disabled panel counts as disabled. The null parent
// above the root ends the recursion with false.
bool isDisabled(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return node && ((widget && !widget->isEnabled()) || isDisabled(node->getParent()));
}

/// The topmost widget that is drawn after the target and would swallow a touch there.
Node* coverAt(const Node& target, Vec2 point, const Nodes& drawn) {
    // Runs from the front of the picture back to the target. The target's own touchable
    // descendants that are drawn after it count as covers too.
    for (auto node = drawn.rbegin(); node != drawn.rend() && *node != &target; ++node) {
        Widget* widget = asTouchable(*node);
        if (widget && widget->isSwallowTouches() && widget->isLive() && widget->hitTest(point)) return widget;
    }
    return nullptr;
}

/// The first aim that has a point, or else the last one.
template <class AimAt>
Aim bestAim(const Nodes& targets, AimAt aimAtOne) {
    // Survives only when there are no targets, since each target replaces it.
    Aim aim{.obstacle = "does not show"};
    for (Node* target : targets) {
        aim = aimAtOne(*target);
        if (aim.point) break;
    }
    return aim;
}

// Tries the aiming points in turn and gives the first that is neither clipped, nor outside the
// widget's own touch area, nor covered. The points spread over the visible part alone: of a button
// from x = -100 to 100, only 0 to 100 shows, so the first try is at 50.
Aim aimAtItself(Node& target) {
    if (isDisabled(&target)) return {.obstacle = "is disabled"};
    const Rect screen{{}, Director::getInstance()->getWinSize()};
    const Rect box = target.getWorldBox();
    Aim aim{.listener = asTouchable(&target), .obstacle = "is off the screen"};
    if (!box.intersects(screen)) return aim;

    // A node without size has no area to cut, so its bare origin is kept and all the points fall
    // on it.
    const Rect reach = box.size == Size() ? box : box.intersection(screen);
    const Nodes drawn = shownFrom(runningScene());
    for (const Vec2 fraction : kAimingPoints) {
        const Vec2 point = reach.origin + reach.size.at(fraction);
        if (target.isClippedByAncestor(point) || (aim.listener && !asTouchable(&target)->hitTest(point))) continue;
        const Node* cover = coverAt(target, point, drawn);
        if (!cover) return {point, aim.listener};
        // When each point fails, the cover met last is the one reported.
        aim.obstacle = "is covered by " + pathOf(*cover);
    }
    return aim;
}

}  // namespace

Nodes findShown(std::string_view path) {
    if (!runningScene() || path.empty()) return {};
    Nodes matches{runningScene()};
    while (!path.empty()) {
        // A text step takes the whole rest of the path, so the text may hold slashes:
        // "dialog/=1/3" splits into "dialog" and "=1/3".
        const auto step = path.substr(0, path.starts_with('=') ? path.size() : path.find('/'));
        // The extra 1 drops the slash; the last step has none, hence the `min`.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        // When one match lies inside another, a node below both is listed twice.
        for (Node* parent : std::exchange(matches, {})) {
            const Nodes below = matchesBelow(*parent, step);
            matches.insert(matches.end(), below.begin(), below.end());
        }
    }
    return matches;
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    std::string text;
    for (const auto& part : node.getProtectedChildren()) {
        // A scrolling view's content is one of its parts, but is not what the view itself reads.
        if (part->isVisible() && &part->getChildren() != &node.getChildren()) text += textBelow(*part);
    }
    return text;
}

std::string textBelow(const Node& node) {
    std::string text = textOf(node);
    for (const auto& child : node.getChildren()) {
        if (child->isVisible()) text += textBelow(*child);
    }
    return text;
}

// Unnamed ancestors are left out, which suits `findShown`, where a name matches at any depth.
std::string pathOf(const Node& node) {
    std::string path = node.getName().empty() ? kindOf(node) : node.getName();
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (!above->getName().empty()) path.insert(0, above->getName() + "/");
    }
    return path;
}

std::string describeScene() {
    std::string out;
    if (runningScene()) describe(*runningScene(), 0, out);
    return out;
}

Aim aimAt(std::string_view path) {
    return bestAim(findShown(path), [](Node& target) { return aimAt(target); });
}

// A touchable target is aimed at directly. Otherwise the touchable widgets inside it are tried in
// draw order, so that naming a panel is enough to reach its button. If it holds none, the node
// itself is aimed at and the aim has no listener.
Aim aimAt(Node& target) {
    Nodes touchable = asTouchable(&target) ? Nodes() : shownFrom(&target);
    std::erase_if(touchable, [](Node* node) { return !asTouchable(node); });
    return touchable.empty() ? aimAtItself(target) : bestAim(touchable, aimAtItself);
}

Nodes liveWidgets() {
    Nodes found = shownFrom(runningScene());
    std::erase_if(found, [](Node* node) { return !asTouchable(node) || !asTouchable(node)->isLive(); });
    return found;
}

Node* widgetAt(Vec2 point) {
    Nodes hit = liveWidgets();
    std::erase_if(hit, [&](Node* node) { return !asTouchable(node)->hitTest(point); });
    return hit.empty() ? nullptr : hit.back();
}

}  // namespace drive
