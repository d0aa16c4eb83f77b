/*
 * Does the work of a frame in a fixed order: posted functions, then the actions of nodes, then
 * timers in the order they were started. Timers sit in `inStartOrder_` for running and in
 * `byTarget_` for finding them. Stopping one erases it from the second at once but only marks it
 * dead in the first, which `update` sweeps at its end, so callbacks may start and stop timers
 * freely.
 */
#include "engine/scene/Scheduler.h"

#include <mutex>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Six frames of 1/60 s must count as 0.1 s, whichever way they were rounded.
constexpr double kTolerance = 1e-5;

std::mutex postedMutex;
std::vector<Callback<>> posted;

// Empties the list under the lock, so the functions run without it; one that posts again does not
// deadlock and is run by the next update.
std::vector<Callback<>> takePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

struct Scheduler::Timer {
    const void* target;
    WeakRef<Node> node;
    // Tells a timer that never had a node from one whose node has died, as `node` is null for
    // both.
    bool onNode;
    std::string key;
    double interval;
    bool once;
    Callback<void(float)> tick;
    double elapsed = 0;
    bool live = true;
};

Scheduler::~Scheduler() {
    takePosted();
    for (Node* node : animated_) {
        // Lets a node that outlives this scheduler register again, since `animate` passes over
        // flagged nodes.
        if (node) node->animated_ = false;
    }
}

void Scheduler::schedule(const void* target, std::string key, float interval, Callback<> tick) {
    add(target, nullptr, std::move(key), interval, false, [tick](float) { tick(); });
}

void Scheduler::scheduleOnce(const void* target, std::string key, float delay, Callback<> tick) {
    add(target, nullptr, std::move(key), delay, true, [tick](float) { tick(); });
}

void Scheduler::scheduleEachFrame(const void* target, std::string key, Callback<void(float)> tick) {
    add(target, nullptr, std::move(key), 0, false, std::move(tick));
}

void Scheduler::add(const void* target, Node* node, std::string key, float interval, bool once,
                    Callback<void(float)> tick) {
    // A key is unique within its target: starting it again replaces the timer and counts from 0.
    unschedule(target, key);
    inStartOrder_.push_back(
        std::make_shared<Timer>(Timer{target, node, node != nullptr, std::move(key), interval, once, std::move(tick)}));
    byTarget_.emplace(target, inStartOrder_.back());
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    for (auto [entry, end] = byTarget_.equal_range(target); entry != end; ++entry) {
        if (entry->second->key != key) continue;
        entry->second->live = false;
        byTarget_.erase(entry);
        return;
    }
}

void Scheduler::unscheduleAll(const void* target) {
    const auto [first, end] = byTarget_.equal_range(target);
    for (auto entry = first; entry != end; ++entry) entry->second->live = false;
    byTarget_.erase(first, end);
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    const auto [first, end] = byTarget_.equal_range(target);
    return std::any_of(first, end, [key](const auto& entry) { return entry.second->key == key; });
}

void Scheduler::post(Callback<> function) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(function));
}

void Scheduler::animate(Node* node) {
    if (!std::exchange(node->animated_, true)) animated_.emplace_back(node);
}

void Scheduler::update(float seconds) {
    // Timers started during this frame begin counting with the next. The copy also keeps stopped timers, and
    // whatever they have captured, alive until the list is consistent again.
    const std::vector<TimerPtr> timers = inStartOrder_;
    for (const auto& function : takePosted()) function();
    runActions(seconds);
    for (const auto& timer : timers) runTimer(*timer, seconds);

    // Covers timers that were both started and stopped during this frame, which the first copy
    // lacks.
    const std::vector<TimerPtr> all = inStartOrder_;
    std::erase_if(inStartOrder_, [](const TimerPtr& timer) { return !timer->live; });
}

void Scheduler::runActions(float seconds) {
    // Goes by index because actions may register more nodes and make the list move. The count is
    // fixed first, so those wait for the next frame.
    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        if (const RefPtr<Node> node = animated_[i].get()) node->stepActions(seconds);
    }
    // The test also resets the flag, so a node dropped for having no actions can register again.
    std::erase_if(animated_, [](Node* node) { return !node || !(node->animated_ = !node->actions_.empty()); });
}

void Scheduler::runTimer(Timer& timer, float seconds) {
    const RefPtr<Node> node = timer.node.get();
    const auto active = [&] { return timer.live && (!timer.onNode || (node && node->isRunning())); };
    if (!active()) return;

    timer.elapsed += seconds;
    // Catches up after a long frame: with an interval of 0.1 s, a frame of 0.25 s ticks twice and
    // leaves 0.05 s. A tick may stop the timer, so `active` is asked each time.
    while (active() && timer.elapsed + kTolerance >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Before the tick, so that the callback can start a new timer under the same key.
        if (timer.once) unschedule(timer.target, timer.key);
        timer.tick(seconds);
        // An interval of 0 would stay due forever, so it ticks once a frame.
        if (timer.interval <= kTolerance) break;
    }
}

}  // namespace engine
