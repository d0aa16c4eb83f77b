#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

using JavaBytes = std::vector<std::uint8_t>;
/// An object of the Java side, kept alive there while a copy of this handle exists.
using JavaObject = std::shared_ptr<void>;
/// An argument or a result; the empty alternative stands for `void`. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string, JavaBytes, JavaObject>;

/// One call of a static method.
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> arguments;
    /// A default value of the type that the method returns.
    JavaValue resultType;

    /// The JNI signature that the types spell, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

/// Whatever answers the calls: a Java VM, or the desktop's phone.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    /// Nothing when the class or the method is missing, or when the method threw. Any thread may call.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;
};

/// Static calls into the app's Java side, with the signature taken from the C++ types.
class Java : public Singleton<Java> {
public:
    void setRuntime(std::shared_ptr<JavaRuntime> runtime);
    std::shared_ptr<JavaRuntime> getRuntime() const;

    /// Calls a `void` method and tells whether it ran to its end.
    template <typename... Arguments>
    static bool call(std::string_view className, std::string_view method, const Arguments&... arguments) {
        return ask<std::monostate>(className, method, arguments...).has_value();
    }

    /// Calls a method that returns a `Result`.
    template <typename Result, typename... Arguments>
    static std::optional<Result> ask(std::string_view className, std::string_view method,
                                     const Arguments&... arguments) {
        auto result = dispatch({std::string(className), std::string(method), {JavaValue(arguments)...}, Result{}});
        auto* value = result ? std::get_if<Result>(&*result) : nullptr;
        return value ? std::optional<Result>(std::move(*value)) : std::nullopt;
    }

private:
    static std::optional<JavaValue> dispatch(const JavaCall& call);

    mutable std::mutex mutex_;
    std::shared_ptr<JavaRuntime> runtime_;
};

}  // namespace engine
