#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// A change to a node over time. One action runs on one node at a time; `Actions.h` makes the usual ones.
class Action : public Ref {
public:
    /// Called when the action is run, and again each time it is repeated.
    virtual void start(Node& /*target*/) {}

    /// Moves on by `seconds` and gives the part of them that was left over after the action's end.
    virtual float advance(Node& target, float seconds) = 0;

    /// An action that is done leaves its node.
    virtual bool isDone() const = 0;

    /// Whether the action has been taken off its node. Check it after each callback that `advance` makes.
    bool isStopped() const { return stopped_; }

    /// A compound action passes the mark on to its members.
    virtual void setStopped(bool stopped) { stopped_ = stopped; }

private:
    bool stopped_ = false;
};

}  // namespace engine
