#pragma once

#include "engine/scene/Node.h"

/// Tells a tap, a long tap and a swipe apart, for one finger at a time.
class EventListenerGesture : public engine::Ref {
public:
    enum class SwipeDirection { Up = 1, Down = 2, Left = 3, Right = 4 };

    static EventListenerGesture* create() { return engine::create<EventListenerGesture>(); }
    ~EventListenerGesture() override;

    /// The node keeps the listener from then on.
    void listenOn(engine::Node& node);
    /// An idle listener with the same callbacks and thresholds.
    EventListenerGesture* clone() const;

    /// Both ignore a value that is not positive.
    void setLongTapThreshouldSeconds(float seconds);
    void setSwipeThreshouldDistance(float distance);

    /// A long tap gets the finger's place; a tap and the end of a long tap get its last movement.
    engine::Callback<void(engine::Vec2)> onTap, onLongTap, onLongTapEnded;
    engine::Callback<void(SwipeDirection)> onSwipe;

protected:
    bool repeatsSwipes_ = false;

private:
    enum class State { Idle, Undecided, LongTap, Swipe };

    bool begin(const engine::Touch& touch);
    void move(const engine::Touch& touch);
    void end(const engine::Touch& touch);
    void reset();
    void updateInTouch();

    float longTapSeconds_ = 0.1f;
    float swipeDistance_ = 10;
    State state_ = State::Idle;
    double startTime_ = 0;
    engine::Vec2 start_;
    engine::Vec2 current_;
};

/// Reports another swipe each time the finger has gone on by the swipe distance.
class EventListenerGestureEx : public EventListenerGesture {
public:
    static EventListenerGestureEx* create() { return engine::create<EventListenerGestureEx>(); }
    EventListenerGestureEx() { repeatsSwipes_ = true; }
};
