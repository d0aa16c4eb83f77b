#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/Java.h"

namespace desktop {

/// The app's Java side done the desktop way. Nothing leaves the machine: what it cannot do, it only records.
class Phone : public engine::JavaRuntime {
public:
    struct Notification {
        std::string text;
        std::int64_t dueAt = 0;
    };

    /// Makes a new phone answer the game's Java calls, until the singletons are destroyed. Call it before the launch.
    static std::shared_ptr<Phone> install();
    /// The installed phone, or null.
    static std::shared_ptr<Phone> current();

    /// How many of the latest calls `callsOf` looks through: a game that runs for days makes calls without end.
    static constexpr std::size_t kKeptCalls = 100;

    Phone();
    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override;

    /// The calls of that method among the latest `kKeptCalls`, oldest first.
    std::vector<engine::JavaCall> callsOf(const std::string& method) const;
    /// Those that are pending, by id.
    const std::map<int, Notification>& notifications() const { return notifications_; }

private:
    template <typename Function>
    void on(const char* className, const char* method, Function function);

    void addDevice();
    void addStore();
    void addSharing();
    void addAdvertising();

    using Method = std::function<std::optional<engine::JavaValue>(const std::vector<engine::JavaValue>&)>;
    /// By class, name and signature.
    std::map<std::string, Method> methods_;
    std::map<int, Notification> notifications_;

    mutable std::mutex mutex_;
    std::deque<engine::JavaCall> record_;
};

}  // namespace desktop
