#pragma once

#include "engine/scene/Node.h"
#include "framework/widgets/ScrollingUtil.h"

/// Darkens the node that it holds.
class CirCleShadeNode : public engine::Node {
public:
    static CirCleShadeNode* create(Node* body = nullptr);

    void setBodyObject(Node* body);
    Node* getBodyObject() const { return body_; }
    /// From 0 for full brightness to 1 for black.
    void updateShade(float shade);

private:
    engine::WeakRef<Node> body_;
};

/// A place on the ring.
class CirCleObjNode : public engine::Node {
public:
    void setBodyObject(CirCleShadeNode* body);
    CirCleShadeNode* getBodyObject() const { return body_; }

    float angle = 0;

private:
    engine::WeakRef<CirCleShadeNode> body_;
};

/// A carousel around its position, seen in perspective, that a sideways drag anywhere turns. Make it with `create`.
class CircleNode : public engine::Layer {
public:
    CircleNode();

    /// Gives the new item's index. Call `relocate` after the last.
    int addTurningNode(CirCleShadeNode* body);
    /// Spreads the items evenly.
    void relocate();
    /// The ring grows with the width.
    void setViewSize(engine::Size size);
    void updateTableAngle(float angle);
    float getUnitAngle() const;
    /// The item at the front.
    int getCurrentIndex() const;

    /// Glides until that item is at the front.
    void autoRotating(int index);
    void startAutoRotation(float targetAngle);
    bool getMoveEnable() const { return moveEnable_; }
    void setMoveEnable(bool enable) { moveEnable_ = enable; }

    void onEnter() override;

    engine::Callback<void(CircleNode*)> scrollStartCallback, rotationEndCallback, tapCallback, longTapCallback;
    /// A handler that is set here takes the place of the ring's own.
    engine::TouchCallbacks customTouch;

private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEndedFunc();
    void glide();

    std::vector<engine::RefPtr<CirCleObjNode>> items_;
    ScrollingUtil scrolling_;
    float viewScale_ = 1;
    float angle_ = 0;
    /// Stays set through the glide that follows a drag.
    bool dragging_ = false;
    bool moveEnable_ = true;
};
