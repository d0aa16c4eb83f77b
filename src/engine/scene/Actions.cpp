/*
 * Builds actions from three pieces: a tween that applies a function over time, a sequence that
 * runs members in turn, and a spawn that runs them together. The single-step factories all end in
 * a tween and differ in the function they give it. An action must be started before it is
 * advanced, because starting resets its progress and prepares that function. Each advance returns
 * unused time, which a sequence hands to its next member so that chains do not drift by parts of a
 * frame.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Summed frame times can fall just short of the duration through rounding, which would cost one
// more frame.
constexpr float kTolerance = 1e-5f;

/// Anything that changes over a fixed time. At each start, `begin` reads the node and gives the function to apply.
class Tween : public Action {
public:
    using Apply = Callback<void(Node&, float)>;
    using Begin = Callback<Apply(Node&)>;

    Tween(float seconds, Ease ease, Begin begin) : duration_(seconds), ease_(ease), begin_(std::move(begin)) {}

    void start(Node& target) override {
        elapsed_ = 0;
        done_ = false;
        // Runs at each start, so a repeated tween sets out from where the node is by then.
        apply_ = begin_(target);
    }

    float advance(Node& target, float seconds) override {
        elapsed_ += seconds;
        // A duration of 0 is done on the first advance, and so never reaches the division below.
        done_ = elapsed_ + kTolerance >= duration_;
        // A tween of 0.5 seconds that has reached 0.6 gives back 0.1. The clamp covers an end
        // reached early through the tolerance.
        const float leftOver = std::max(0.f, elapsed_ - duration_);
        apply_(target, done_ ? 1 : eased(ease_, elapsed_ / duration_));
        return leftOver;
    }

    bool isDone() const override { return done_; }

private:
    float duration_;
    Ease ease_;
    Begin begin_;
    Apply apply_;
    float elapsed_ = 0;
    bool done_ = false;
};

// Null members are dropped, so a caller can pass null for a step it does not want.
class Compound : public Action {
public:
    explicit Compound(std::vector<ActionPtr> members) : members_(std::move(members)) { std::erase(members_, nullptr); }

    void setStopped(bool stopped) override {
        Action::setStopped(stopped);
        // Members need the mark themselves, since a nested sequence or spawn checks its own after
        // each callback.
        for (const auto& member : members_) member->setStopped(stopped);
    }

protected:
    std::vector<ActionPtr> members_;
};

// Also serves as the repeat action, as a list of one member with several rounds.
class Sequence : public Compound {
public:
    Sequence(std::vector<ActionPtr> members, int rounds) : Compound(std::move(members)), rounds_(rounds) {}

    void start(Node& target) override {
        current_ = 0;
        round_ = 0;
        // An empty sequence is done from the outset and has no front member to start.
        if (!isDone()) members_.front()->start(target);
    }

    float advance(Node& target, float seconds) override {
        // The time left at the previous round start within this call. No left-over is negative, so
        // -1 matches none.
        float atRoundStart = -1;
        while (!isDone()) {
            seconds = members_[current_]->advance(target, seconds);
            // A member's callback may have taken this action off its node, and then no further
            // member may start.
            if (isStopped() || !members_[current_]->isDone()) return 0;
            current_ = (current_ + 1) % members_.size();
            if (current_ == 0) ++round_;
            // Leaves before the first member would be started again after the last round.
            if (isDone()) break;
            members_[current_]->start(target);
            // A round that takes no time runs once a frame, not without end.
            if (current_ == 0 && std::exchange(atRoundStart, seconds) == seconds) return 0;
        }
        return seconds;
    }

    bool isDone() const override { return members_.empty() || round_ >= rounds_; }

private:
    int rounds_;
    int round_ = 0;
    std::size_t current_ = 0;
};

class Spawn : public Compound {
public:
    using Compound::Compound;

    void start(Node& target) override {
        for (const auto& member : members_) member->start(target);
    }

    float advance(Node& target, float seconds) override {
        // The longest member decides: with members of 0.1 and 0.3 seconds, a first step of 0.4
        // leaves 0.3 and 0.1, so 0.1 is returned. Members that ended in earlier frames are skipped
        // and do not count.
        float leftOver = seconds;
        for (const auto& member : members_) {
            // Checked before each member, because the one before it may have stopped the whole
            // spawn.
            if (!isStopped() && !member->isDone()) leftOver = std::min(leftOver, member->advance(target, seconds));
        }
        return leftOver;
    }

    bool isDone() const override {
        return std::all_of(members_.begin(), members_.end(), [](const Action* member) { return member->isDone(); });
    }
};

/// Takes one property of the node from what it is at the start to `to`.
template <class Value, class Get, class Set>
ActionPtr towards(float seconds, Ease ease, Value to, Get get, Set set) {
    return makeRef<Tween>(seconds, ease, [=](Node& target) -> Tween::Apply {
        // The start value is converted to the type of the target, so an opacity is mixed in
        // fractions.
        return [=, from = Value(std::invoke(get, target))](Node& node, float t) {
            // The end sets `to` itself, free of rounding from the mix.
            std::invoke(set, node, t == 1 ? to : mix(from, to, t));
        };
    });
}

ActionPtr applying(float seconds, Ease ease, Tween::Apply apply) {
    return makeRef<Tween>(seconds, ease, [apply](Node&) { return apply; });
}

// With no duration, the change happens on the first advance rather than at the start, and the
// whole step is left over for what follows.
ActionPtr atOnce(Callback<void(Node&)> change) {
    return applying(0, Ease::Linear, [change](Node& node, float) { change(node); });
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    return towards(seconds, ease, position, &Node::getPosition, &Node::setPosition);
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) { return scaleTo(seconds, Vec2{scale, scale}, ease); }

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease) {
    const auto get = [](Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };
    return towards(seconds, ease, scale, get, [](Node& node, Vec2 value) { node.setScale(value.x, value.y); });
}

ActionPtr rotateTo(float seconds, float degrees, Ease ease) {
    return makeRef<Tween>(seconds, ease, [degrees](Node& target) -> Tween::Apply {
        const float from = target.getRotation();
        // The remainder lies between -180 and 180. From 350 to 10 degrees the turn is 20, so the
        // node ends at 370, the same direction as 10.
        const float turn = std::remainder(degrees - from, 360.f);
        return [from, turn](Node& node, float t) { node.setRotation(from + turn * t); };
    });
}

ActionPtr fadeTo(float seconds, int opacity, Ease ease) {
    // Rounded only when set, so slow fades do not lose their small steps.
    return towards(seconds, ease, static_cast<float>(opacity), &Node::getOpacity,
                   [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

ActionPtr fadeIn(float seconds, Ease ease) { return fadeTo(seconds, 255, ease); }

ActionPtr fadeOut(float seconds, Ease ease) { return fadeTo(seconds, 0, ease); }

ActionPtr tintTo(float seconds, Color color, Ease ease) {
    return towards(seconds, ease, color, &Node::getColor, &Node::setColor);
}

ActionPtr tween(float seconds, Callback<void(float)> update, Ease ease) {
    return applying(seconds, ease, [update](Node&, float t) { update(t); });
}

// Applies nothing and only uses up time.
ActionPtr delay(float seconds) { return applying(seconds, Ease::Linear, nullptr); }

ActionPtr call(Callback<> function) {
    return atOnce([function](Node&) { function(); });
}

ActionPtr removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> actions) { return makeRef<Sequence>(std::move(actions), 1); }

ActionPtr spawn(std::vector<ActionPtr> actions) { return makeRef<Spawn>(std::move(actions)); }

// With 0 or fewer times, or a null action, the result is done at once.
ActionPtr repeat(ActionPtr action, int times) { return makeRef<Sequence>(std::vector{std::move(action)}, times); }

// The count is finite, but even at 60 rounds a second it lasts more than a year.
ActionPtr repeatForever(ActionPtr action) { return repeat(std::move(action), std::numeric_limits<int>::max()); }

}  // namespace engine::act
