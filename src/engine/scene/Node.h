#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"

namespace engine {

class Renderer;

/// Where a node's own space lies in the world, and the colour and opacity that have cascaded down to it.
struct DrawState {
    Affine transform;
    Color tint;
};

/// One element of the scene tree. A parent owns its children.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement. Rotation is clockwise, in degrees; the anchor is a fraction of the content size.
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    virtual Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// Far outside everything when the node has scale 0.
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// The box of the content size, in the parent's space and in the world.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    bool containsWorldPoint(Vec2 world) const;

    // Looks. Colour and opacity cascade to all descendants.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    Color getColor() const { return color_.withAlpha(255); }
    /// Leaves the opacity as it is.
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity);

    // The tree. Children are sorted by z, then by arrival; those with a negative z are drawn behind their parent.
    Node* getParent() const { return parent_; }
    /// Copy the list before a loop that adds or removes children.
    virtual const Children& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return getChildren().size(); }
    /// Direct children only.
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// A direct child if there is one, else the first hit below each child in turn. Protected children are left out.
    Node* findByName(std::string_view name) const;
    Node* findByTag(int tag) const;

    /// Takes the child from any former parent. A null child is ignored.
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    void addChild(Node* child, int z) { attachChild(child, z); }
    void addChild(Node* child, int z, std::string name);
    /// Also removes a protected child. The child lives at least to the end of the frame.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    virtual void removeAllChildren();
    void removeFromParent(bool cleanup = true);
    int getLocalZOrder() const { return z_; }
    /// A new z also puts the node last among its equals.
    void setLocalZOrder(int z);

    /// Protected children are a node's own parts: drawn and touched like children (before them at equal z), but
    /// neither listed, found nor removed with them.
    void addProtectedChild(Node* child, int z = 0);
    const Children& getProtectedChildren() const { return protectedChildren_; }

    // Life cycle. Overrides call the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Stops the actions and timers of the whole subtree. The nodes stay usable.
    virtual void cleanup();

    // Actions and timers wait while the node is not in a running scene.
    void runAction(RefPtr<Action> action);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const { return actions_.size(); }

    void schedule(std::string key, float interval, Callback<> tick);
    void scheduleOnce(std::string key, float delay, Callback<> tick);
    /// Calls `tick` with the seconds that each frame took.
    void scheduleEachFrame(std::string key, Callback<void(float)> tick);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;

    // Input reaches running nodes in reverse draw order, hidden ones included. Listeners die with their node.
    TouchListener* addTouchListener(TouchCallbacks callbacks = {});
    const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return touchListeners_; }
    /// One for each node; an empty one removes it.
    void setKeyListener(Callback<void(Key, KeyPhase)> listener) { keyListener_ = std::move(listener); }
    const Callback<void(Key, KeyPhase)>& getKeyListener() const { return keyListener_; }

    /// Whether this node cuts the point off from its descendants, as a clipping node does.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }
    bool isClippedByAncestor(Vec2 world) const;

    /// Draws this node and its subtree, if visible.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

    /// Calls `onChild` for the real children, protected ones included, and `onSelf` once, in draw order.
    /// Neither may change the tree.
    template <class OnChild, class OnSelf>
    void inDrawOrder(OnChild&& onChild, OnSelf&& onSelf) const;

protected:
    /// Where every `addChild` ends; a container sends children on to its content here.
    virtual void attachChild(Node* child, int z);

    /// For overrides of `visit`: this node's state, and the drawing of the node with its subtree in that state.
    DrawState stateBelow(const DrawState& parent) const;
    void drawTree(Renderer& renderer, const DrawState& state);

private:
    friend class Scheduler;
    friend class Gpu;

    void adopt(Children& list, Node* child, int z);
    Children& listHolding(const Node* child);
    void forEachOwnChild(void (*call)(Node& parent, Node& child));
    void stopAction(Action* action);
    void stepActions(float seconds);

    std::string name_;
    int tag_ = kNoTag;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    bool visible_ = true;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool animated_ = false;

    Node* parent_ = nullptr;
    Children children_;
    Children protectedChildren_;
    std::vector<RefPtr<Action>> actions_;
    std::vector<RefPtr<TouchListener>> touchListeners_;
    Callback<void(Key, KeyPhase)> keyListener_;
};

template <class OnChild, class OnSelf>
void Node::inDrawOrder(OnChild&& onChild, OnSelf&& onSelf) const {
    std::size_t own = 0;
    std::size_t plain = 0;
    bool selfDone = false;
    while (own < protectedChildren_.size() || plain < children_.size()) {
        const bool takeOwn = own < protectedChildren_.size() &&
                             (plain == children_.size() || protectedChildren_[own]->z_ <= children_[plain]->z_);
        Node& child = takeOwn ? *protectedChildren_[own++] : *children_[plain++];
        if (child.z_ >= 0 && !std::exchange(selfDone, true)) onSelf();
        onChild(child);
    }
    if (!selfDone) onSelf();
}

/// A node of the window's size.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace engine
