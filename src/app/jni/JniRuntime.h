#pragma once

#include <string>
#include <string_view>

#include <jni.h>

#include "engine/services/Java.h"

namespace jni {

/// Answers the game's static calls from a real Java VM.
class JniRuntime : public engine::JavaRuntime {
public:
    /// Make it while the library loads: only then can the app's class loader be found.
    explicit JniRuntime(JNIEnv* env);

    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override;

private:
    std::optional<engine::JavaValue> invoke(JNIEnv* env, const engine::JavaCall& call) const;
    jclass findClass(JNIEnv* env, const std::string& path) const;

    JavaVM* vm_ = nullptr;
    engine::JavaObject classLoader_;
};

// JNI's own string functions speak a modified UTF-8 that garbles emoji; these two speak the real one.
jstring toJava(JNIEnv* env, std::string_view text);
std::string fromJava(JNIEnv* env, jstring text);

/// A handle that may be kept, and dropped on any thread.
engine::JavaObject keep(JNIEnv* env, jobject object);

}  // namespace jni
