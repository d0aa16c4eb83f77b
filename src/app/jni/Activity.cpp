// The start hook, and the natives through which the app's activity runs the game. The thread that calls
// nativeLaunch is the main thread, has the GL context, and makes every later call here.

#include "app/AppDelegate.h"
#include "app/jni/JniRuntime.h"
#include "engine/base/Log.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

using namespace engine;

namespace {

/// The touch actions, numbered as the activity numbers them.
enum class TouchAction { Down, Up, Move, Cancel };

struct Process : Singleton<Process> {
    AppDelegate application;
    Renderer renderer{Size()};
};

Application& application() { return Process::getInstance()->application; }

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    logDebug("main: the library is loaded");
    Java::getInstance()->setRuntime(std::make_shared<jni::JniRuntime>(static_cast<JNIEnv*>(env)));
    Process::getInstance();
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean Java_app_mewlark_AppActivity_nativeLaunch(JNIEnv* env, jclass, jstring assets, jstring files) {
    FileUtils::getInstance()->setAssetRoot(jni::fromJava(env, assets));
    FileUtils::getInstance()->setWritablePath(jni::fromJava(env, files));
    return application().applicationDidFinishLaunching();
}

/// False once the game wants to quit.
JNIEXPORT jboolean Java_app_mewlark_AppActivity_nativeUpdate(JNIEnv*, jclass, jfloat seconds) {
    Director::getInstance()->update(seconds);
    return !Director::getInstance()->hasEnded();
}

JNIEXPORT void Java_app_mewlark_AppActivity_nativeDraw(JNIEnv*, jclass, jint width, jint height) {
    Renderer& renderer = Process::getInstance()->renderer;
    renderer.reset(Director::getInstance()->getWinSize());
    Director::getInstance()->draw(renderer);
    Gpu::getInstance()->present(renderer.getDrawList(), {width, height});
}

/// The place is in design coordinates.
JNIEXPORT void Java_app_mewlark_AppActivity_nativeTouch(JNIEnv*, jclass, jint action, jint id, jfloat x, jfloat y) {
    auto* dispatcher = EventDispatcher::getInstance();
    switch (static_cast<TouchAction>(action)) {
        case TouchAction::Down: return dispatcher->touchBegan(id, {x, y});
        case TouchAction::Up: return dispatcher->touchEnded(id, {x, y});
        case TouchAction::Move: return dispatcher->touchMoved(id, {x, y});
        case TouchAction::Cancel: return dispatcher->touchCancelled(id);
    }
}

JNIEXPORT void Java_app_mewlark_AppActivity_nativeBack(JNIEnv*, jclass) {
    for (const KeyPhase phase : {KeyPhase::Pressed, KeyPhase::Released}) {
        EventDispatcher::getInstance()->key(Key::Back, phase);
    }
}

JNIEXPORT void Java_app_mewlark_AppActivity_nativePause(JNIEnv*, jclass) {
    EventDispatcher::getInstance()->cancelAllTouches();
    application().applicationDidEnterBackground();
    UserDefault::getInstance()->flush();
}

JNIEXPORT void Java_app_mewlark_AppActivity_nativeResume(JNIEnv*, jclass) {
    application().applicationWillEnterForeground();
}

/// The game cannot be launched again in this process.
JNIEXPORT void Java_app_mewlark_AppActivity_nativeDestroy(JNIEnv*, jclass) {
    Director::getInstance()->releaseScenes();
    Process::destroyInstance();
    destroySingletons();
}

}  // extern "C"
