/*
 * Carries the game's static Java calls over JNI. callStatic() gets an environment for the current
 * thread and opens a frame for local references; invoke() then finds the class and method,
 * converts the arguments with ToArgument and makes the call with CallReturning. An exception in
 * one of invoke()'s steps is cleared and becomes nullopt. Whatever outlives the call is a copy or
 * a global reference made by keep().
 */
#include "app/jni/JniRuntime.h"

#include <algorithm>
#include <vector>

#include "platform/JavaClasses.h"

using engine::JavaBytes;
using engine::JavaObject;
using engine::JavaValue;

namespace jni {
namespace {

// The room asked for the references of one call: its classes, strings, arrays and result.
constexpr jint kLocalReferences = 64;

/// The current thread's environment. A thread that the VM does not know is attached for as long as this lives.
class AttachedEnv {
public:
    explicit AttachedEnv(JavaVM* vm) : vm_(vm) {
        if (vm->GetEnv(&env_, JNI_VERSION_1_6) == JNI_EDETACHED) {
            // A daemon thread does not hold up the VM's shutdown. When attaching fails, attached_
            // stays false and nothing is detached later.
            attached_ = vm->AttachCurrentThreadAsDaemon(&env_, nullptr) == JNI_OK;
        }
    }
    ~AttachedEnv() {
        // Only the object that attached the thread detaches it. A nested one, as when a handle is
        // dropped during callStatic(), finds the thread known and leaves it attached for the outer
        // one.
        if (attached_) vm_->DetachCurrentThread();
    }
    AttachedEnv(const AttachedEnv&) = delete;
    AttachedEnv& operator=(const AttachedEnv&) = delete;

    /// Null once the VM has gone.
    JNIEnv* get() const { return static_cast<JNIEnv*>(env_); }

private:
    JavaVM* vm_;
    void* env_ = nullptr;
    bool attached_ = false;
};

/// Clears the pending exception, if there is one.
bool threw(JNIEnv* env) {
    // Few JNI functions may be called while an exception is pending, so callers check after each
    // step that can throw.
    const bool pending = env->ExceptionCheck();
    if (pending) env->ExceptionClear();
    return pending;
}

template <typename Bytes>
jbyteArray toArray(JNIEnv* env, const Bytes& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    // A null array means that Java had no memory for it; the exception stays pending for the
    // caller to find.
    if (array) env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

template <typename Bytes>
Bytes fromArray(JNIEnv* env, jobject object) {
    const auto array = static_cast<jbyteArray>(object);
    const jsize size = array ? env->GetArrayLength(array) : 0;
    // The parentheses matter: they ask for size zero bytes, where braces would ask for a list of
    // two elements.
    Bytes bytes(size, 0);
    if (size > 0) env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// The overload decides which member of jvalue is filled, and that must agree with the type in the
// method's signature. The references made here are local and go with callStatic()'s frame.
struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJava(env, value)}; }
    jvalue operator()(const JavaBytes& value) const { return {.l = toArray(env, value)}; }
    jvalue operator()(const JavaObject& value) const { return {.l = static_cast<jobject>(value.get())}; }
};

/// Calls a method in the way that its result type asks for, and leaves an exception pending.
struct CallReturning {
    JNIEnv* env;
    jclass type;
    jmethodID method;
    const jvalue* arguments;

    // In these overloads the parameter's type picks the JNI call and its value is ignored: a
    // resultType of true or false asks for a boolean alike.
    JavaValue operator()(std::monostate nothing) const {
        env->CallStaticVoidMethodA(type, method, arguments);
        return nothing;
    }
    JavaValue operator()(bool) const { return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE; }
    JavaValue operator()(int) const { return env->CallStaticIntMethodA(type, method, arguments); }
    JavaValue operator()(float) const { return env->CallStaticFloatMethodA(type, method, arguments); }
    JavaValue operator()(double) const { return env->CallStaticDoubleMethodA(type, method, arguments); }
    JavaValue operator()(const std::string&) const { return fromJava(env, static_cast<jstring>(object())); }
    JavaValue operator()(const JavaBytes&) const { return fromArray<JavaBytes>(env, object()); }
    JavaValue operator()(const JavaObject&) const { return keep(env, object()); }

    jobject object() const {
        jobject result = env->CallStaticObjectMethodA(type, method, arguments);
        // After an exception the result must not be used. With null, fromJava(), fromArray() and
        // keep() return empty without touching JNI, and invoke() still finds the exception.
        return env->ExceptionCheck() ? nullptr : result;
    }
};

}  // namespace

jstring toJava(JNIEnv* env, std::string_view text) {
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // Java decodes the bytes itself. An emoji of four UTF-8 bytes arrives as those four, where
    // NewStringUTF would expect six.
    return static_cast<jstring>(env->NewObject(type, constructor, toArray(env, text), env->NewStringUTF("UTF-8")));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jobject bytes = env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8"));
    // A failed conversion gives empty text, the same as a null string, and leaves no exception
    // behind.
    return threw(env) ? "" : fromArray<std::string>(env, bytes);
}

JavaObject keep(JNIEnv* env, jobject object) {
    if (!object) return nullptr;
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // The deleter holds the VM and not env, because an environment is valid on its own thread only
    // and the last handle may be dropped on another.
    return {env->NewGlobalRef(object), [vm](jobject kept) {
                if (const AttachedEnv attached(vm); attached.get()) attached.get()->DeleteGlobalRef(kept);
            }};
}

JniRuntime::JniRuntime(JNIEnv* env) {
    env->GetJavaVM(&vm_);
    jclass activity = env->FindClass(platform::java::kActivity);
    if (threw(env)) return;
    // getClassLoader is a method of java.lang.Class, so it is looked up on the class of the class
    // object and called on activity itself.
    jmethodID getLoader =
        env->GetMethodID(env->GetObjectClass(activity), "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getLoader);
    if (!threw(env)) classLoader_ = keep(env, loader);
}

std::optional<JavaValue> JniRuntime::callStatic(const engine::JavaCall& call) {
    const AttachedEnv attached(vm_);
    JNIEnv* env = attached.get();
    if (!env || env->PushLocalFrame(kLocalReferences) != JNI_OK) return std::nullopt;
    auto result = invoke(env, call);
    // This frees all local references of the call at once. The result survives, since text and
    // bytes were copied and objects are global references.
    env->PopLocalFrame(nullptr);
    return result;
}

std::optional<JavaValue> JniRuntime::invoke(JNIEnv* env, const engine::JavaCall& call) const {
    jclass type = findClass(env, call.className);
    if (threw(env)) return std::nullopt;
    // The signature has to match the Java method exactly; otherwise the lookup throws and the call
    // ends in nullopt.
    jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature().c_str());
    if (threw(env)) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToArgument{env}, argument));
        // Checked for each argument, so that the next conversion does not start with an exception
        // pending.
        if (threw(env)) return std::nullopt;
    }
    JavaValue result = std::visit(CallReturning{env, type, method, arguments.data()}, call.resultType);
    if (threw(env)) return std::nullopt;
    return result;
}

jclass JniRuntime::findClass(JNIEnv* env, const std::string& path) const {
    // On a thread of the game's own, FindClass would see the system's classes only.
    const auto loader = static_cast<jobject>(classLoader_.get());
    // Without a stored loader, when the constructor could not get one, this is the only lookup
    // left.
    if (!loader) return env->FindClass(path.c_str());

    std::string name = path;
    // loadClass wants dots where FindClass wants slashes: "java/lang/String" becomes
    // "java.lang.String".
    std::replace(name.begin(), name.end(), '/', '.');
    jmethodID load =
        env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // An unknown class leaves an exception pending, which invoke() checks before it uses the
    // result.
    return static_cast<jclass>(env->CallObjectMethod(loader, load, toJava(env, name)));
}

}  // namespace jni
