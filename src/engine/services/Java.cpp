/*
 * Spells the JNI signature of a call from its C++ values and passes the call to the runtime
 * installed at that moment, or yields nothing without one.
 */
#include "engine/services/Java.h"

#include <array>

namespace engine {

std::string JavaCall::signature() const {
    // The variant's index picks the code, so the order must match `JavaValue`: a bool and a float
    // returning an int give "(ZF)I".
    constexpr std::array<const char*, std::variant_size_v<JavaValue>> kTypeCodes = {
        "V", "Z", "I", "F", "D", "Ljava/lang/String;", "[B", "Ljava/lang/Object;"};

    std::string text = "(";
    for (const JavaValue& argument : arguments) text += kTypeCodes[argument.index()];
    return text + ")" + kTypeCodes[resultType.index()];
}

void Java::setRuntime(std::shared_ptr<JavaRuntime> runtime) {
    const std::lock_guard lock(mutex_);
    // The swap leaves the old runtime in the parameter, so it is released after the mutex.
    runtime_.swap(runtime);
}

std::shared_ptr<JavaRuntime> Java::getRuntime() const {
    const std::lock_guard lock(mutex_);
    return runtime_;
}

std::optional<JavaValue> Java::dispatch(const JavaCall& call) {
    const Java* java = findInstance();
    // This copy keeps the runtime alive during the call, while the mutex is already free.
    const auto runtime = java ? java->getRuntime() : nullptr;
    return runtime ? runtime->callStatic(call) : std::nullopt;
}

}  // namespace engine
