#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace engine {

class Node;

/// Runs posted functions, actions and timers, in that order, once a frame.
///
/// A timer belongs to a target and a key; scheduling a live key replaces it. A node's timers are best reached through
/// the node. Any other target calls `unscheduleAll` before it dies.
class Scheduler : public Singleton<Scheduler> {
public:
    Scheduler() = default;
    ~Scheduler();

    /// Fires once for every whole interval that has passed; with an interval of 0, once a frame.
    void schedule(const void* target, std::string key, float interval, Callback<> tick);
    void scheduleOnce(const void* target, std::string key, float delay, Callback<> tick);
    void scheduleEachFrame(const void* target, std::string key, Callback<void(float)> tick);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// Runs the function on the main thread at the start of the next frame. Any thread may call this.
    static void post(Callback<> function);

    void update(float seconds);

private:
    friend class Node;
    struct Timer;
    using TimerPtr = std::shared_ptr<Timer>;

    void add(const void* target, Node* node, std::string key, float interval, bool once, Callback<void(float)> tick);
    void animate(Node* node);
    void runActions(float seconds);
    void runTimer(Timer& timer, float seconds);

    std::vector<TimerPtr> inStartOrder_;
    std::unordered_multimap<const void*, TimerPtr> byTarget_;
    std::vector<WeakRef<Node>> animated_;
};

}  // namespace engine
