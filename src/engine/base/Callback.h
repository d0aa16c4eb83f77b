#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <class Signature = void()>
class Callback;

/// A function member that is safe to call when empty, and that may clear, replace or destroy itself while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function)
        : function_(new Stored(std::move(function))) {
        if (!*function_) function_.reset();
    }

    explicit operator bool() const { return function_ != nullptr; }

    /// An empty callback gives the default value of its result.
    Result operator()(Args... args) const {
        const auto running = function_;
        return running ? (*running)(std::forward<Args>(args)...) : Result();
    }

private:
    using Stored = std::function<Result(Args...)>;
    std::shared_ptr<const Stored> function_;
};

}  // namespace engine
