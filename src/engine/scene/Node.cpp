/*
 * Keeps the scene tree: placement, ownership, entering and leaving, actions, and the walk that
 * draws it. Children sit in two lists sorted by z, plain and protected, and `adopt` and
 * `removeChild` keep the list, the child's `parent_` and its running state in step. Hooks run in
 * the middle of these changes and may change the tree themselves, so the code holds references,
 * walks copies and checks again afterwards. Timers are handed to the Scheduler, which also calls
 * `stepActions` from its update.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

template <class Matches>
Node* findChild(const Node& parent, const Matches& matches) {
    const auto& children = parent.getChildren();
    const auto found = std::find_if(children.begin(), children.end(), matches);
    return found == children.end() ? nullptr : found->get();
}

// Not breadth first below the direct children: a hit three levels down under the first child beats
// one two levels down under the second.
template <class Matches>
Node* findDescendant(const Node& parent, const Matches& matches) {
    if (Node* child = findChild(parent, matches)) return child;
    for (const auto& child : parent.getChildren()) {
        if (Node* found = findDescendant(*child, matches)) return found;
    }
    return nullptr;
}

auto named(std::string_view name) {
    return [name](const Node* node) { return node->getName() == name; };
}

auto tagged(int tag) {
    return [tag](const Node* node) { return node->getTag() == tag; };
}

// Keeps equals in order of arrival: a child with z 1 goes into 0, 1, 1, 2 just before the 2. The
// list must already be sorted.
void insertByZ(Node::Children& list, RefPtr<Node> child) {
    const auto place = std::upper_bound(list.begin(), list.end(), child->getLocalZOrder(),
                                        [](int z, const Node* other) { return z < other->getLocalZOrder(); });
    list.insert(place, std::move(child));
}

}  // namespace

Node::Node() = default;

// Timers are filed under this address, where a later node could find them. Children may outlive
// the node through other references and must not keep a pointer to it.
Node::~Node() {
    unscheduleAllCallbacks();
    for (const auto& child : children_) child->parent_ = nullptr;
    for (const auto& child : protectedChildren_) child->parent_ = nullptr;
}

Affine Node::getNodeToParentTransform() const { return Affine::place(position_, rotation_, scale_, size_.at(anchor_)); }

Affine Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    constexpr Vec2 kNowhere{-1e9f, -1e9f};
    const auto inverse = getNodeToWorldTransform().inverse();
    return inverse ? inverse->apply(world) : kNowhere;
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{}, size_}); }

Rect Node::getWorldBox() const { return getNodeToWorldTransform().apply(Rect{{}, size_}); }

bool Node::containsWorldPoint(Vec2 world) const { return Rect{{}, size_}.contains(convertToNodeSpace(world)); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

// Clamped before the narrowing, or 256 would wrap to 0 and make the node transparent.
void Node::setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

// Nodes start without a name, so an empty one would match the first unnamed child.
Node* Node::getChildByName(std::string_view name) const {
    return name.empty() ? nullptr : findChild(*this, named(name));
}

Node* Node::getChildByTag(int tag) const { return findChild(*this, tagged(tag)); }

Node* Node::findByName(std::string_view name) const {
    return name.empty() ? nullptr : findDescendant(*this, named(name));
}

Node* Node::findByTag(int tag) const { return findDescendant(*this, tagged(tag)); }

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::attachChild(Node* child, int z) { adopt(children_, child, z); }

void Node::addProtectedChild(Node* child, int z) { adopt(protectedChildren_, child, z); }

void Node::adopt(Children& list, Node* child, int z) {
    if (!child) return;
    // The former parent may hold the only other reference.
    const RefPtr<Node> held = child;
    // Without cleanup, so actions and timers survive the move to a new parent.
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    insertByZ(list, child);
    // Comes after the insertion, so that the hook finds the child in its new place.
    if (running_) child->onEnter();
    // A child that arrives after the transition gets both hooks at once; one that arrives earlier
    // waits for the parent's own call. `onEnter` may have taken the child out again, hence the
    // test of `running_`.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) child->onEnterTransitionDidFinish();
}

// The argument must be a child of this node, as whatever is not in `children_` is taken to be
// protected.
Node::Children& Node::listHolding(const Node* child) {
    return std::find(children_.begin(), children_.end(), child) != children_.end() ? children_ : protectedChildren_;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    holdForFrame(child);
    // The hooks run while the child is still attached, so they can still reach the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // Its own hooks have moved it.
    std::erase(listHolding(child), child);
    child->parent_ = nullptr;
}

void Node::removeAllChildren() {
    // A copy, because each removal shrinks the list. Protected children stay.
    for (const auto& child : Children(children_)) removeChild(child);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    // The erase drops the list's reference, which may be the last one.
    RefPtr<Node> held = this;
    Children& list = parent_->listHolding(this);
    std::erase(list, this);
    insertByZ(list, std::move(held));
}

// Hooks may add and remove children, so this walks a copy and skips those that have left.
void Node::forEachOwnChild(void (*call)(Node& parent, Node& child)) {
    Children all = protectedChildren_;
    all.insert(all.end(), children_.begin(), children_.end());
    for (const auto& child : all) {
        if (child->parent_ == this) call(*this, *child);
    }
}

// The flag is set before the walk, so a child added by a hook enters through `adopt`, and the test
// of `child.running_` keeps it from entering twice. `parent.running_` is asked for each child
// because a hook may take the parent out of the scene.
void Node::onEnter() {
    running_ = true;
    forEachOwnChild([](Node& parent, Node& child) {
        if (parent.running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachOwnChild([](Node&, Node& child) {
        if (child.running_ && !child.transitionFinished_) child.onEnterTransitionDidFinish();
    });
}

// The flags fall first, so a child that a hook adds meanwhile is not entered.
void Node::onExit() {
    running_ = false;
    transitionFinished_ = false;
    forEachOwnChild([](Node&, Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachOwnChild([](Node&, Node& child) { child.cleanup(); });
}

void Node::runAction(RefPtr<Action> action) {
    if (!action) return;
    // Running an action that is already in the list restarts it and does not double it.
    std::erase(actions_, action.get());
    action->setStopped(false);
    actions_.push_back(action);
    // A node outside the scene registers too; `stepActions` then does nothing until it enters.
    Scheduler::getInstance()->animate(this);
    action->start(*this);
}

void Node::stopAction(Action* action) {
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    holdForFrame(action);
    // `stepActions` walks a copy of the list, and this flag makes it skip an action that was
    // stopped earlier in the same pass.
    action->setStopped(true);
    std::erase(actions_, action);
}

void Node::stopAllActions() {
    while (!actions_.empty()) stopAction(actions_.back());
}

void Node::stepActions(float seconds) {
    // An action started by another one is not in the copy and takes its first step with the next
    // update.
    for (const auto& action : std::vector(actions_)) {
        if (!running_) return;
        if (action->isStopped()) continue;
        action->advance(*this, seconds);
        if (action->isDone()) stopAction(action);
    }
}

// Passing `this` both as target and as node lets `unschedule` find the timer and makes it wait
// while the node is not running.
void Node::schedule(std::string key, float interval, Callback<> tick) {
    Scheduler::getInstance()->add(this, this, std::move(key), interval, false, [tick](float) { tick(); });
}

void Node::scheduleOnce(std::string key, float delay, Callback<> tick) {
    Scheduler::getInstance()->add(this, this, std::move(key), delay, true, [tick](float) { tick(); });
}

void Node::scheduleEachFrame(std::string key, Callback<void(float)> tick) {
    Scheduler::getInstance()->add(this, this, std::move(key), 0, false, std::move(tick));
}

void Node::unschedule(std::string_view key) {
    if (auto* scheduler = Scheduler::findInstance()) scheduler->unschedule(this, key);
}

// The destructor comes here too, so this accepts that there may be no scheduler and does not ask
// for one with `getInstance`.
void Node::unscheduleAllCallbacks() {
    if (auto* scheduler = Scheduler::findInstance()) scheduler->unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const { return Scheduler::getInstance()->isScheduled(this, key); }

TouchListener* Node::addTouchListener(TouchCallbacks callbacks) {
    return touchListeners_.emplace_back(makeRef<TouchListener>(std::move(callbacks)));
}

// Asks the ancestors up to the root, but not the node's own `clipsAway`.
bool Node::isClippedByAncestor(Vec2 world) const {
    return parent_ && (parent_->clipsAway(world) || parent_->isClippedByAncestor(world));
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (visible_) drawTree(renderer, stateBelow(parent));
}

DrawState Node::stateBelow(const DrawState& parent) const {
    return {parent.transform * getNodeToParentTransform(), color_ == kWhite ? parent.tint : parent.tint * color_};
}

// Children go through the virtual `visit`, so an override decides how its own subtree is drawn.
void Node::drawTree(Renderer& renderer, const DrawState& state) {
    inDrawOrder([&](Node& child) { child.visit(renderer, state); }, [&] { draw(renderer, state); });
}

// Names the base version because an override in a derived class cannot be reached from this
// constructor.
Layer::Layer() { Node::setContentSize(Director::getInstance()->getWinSize()); }

}  // namespace engine
