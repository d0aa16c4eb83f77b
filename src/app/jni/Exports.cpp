// The natives of the app's Java classes.

#include "app/jni/JniRuntime.h"
#include "platform/Natives.h"

namespace natives = platform::natives;

namespace {

// "OK" is plain ASCII, which is the same in JNI's modified UTF-8 and the real one, so it needs no
// toJava().
jstring ok(JNIEnv* env) { return env->NewStringUTF("OK"); }

}  // namespace

extern "C" {

// The VM finds these functions by name: this one belongs to nativePurchaseCallback in
// util.purchase.PurchaseInterface. Renaming or moving the Java side without the C++ side makes the
// call fail when it is first made.
JNIEXPORT jstring Java_util_purchase_PurchaseInterface_nativePurchaseCallback(JNIEnv* env, jclass, jint result) {
    natives::nativePurchaseCallback(result);
    // The answer is the same for every result, so it tells Java that the call came through, not
    // that the purchase succeeded.
    return ok(env);
}

JNIEXPORT jstring Java_util_purchase_PurchaseInterface_getNativeUserId(JNIEnv* env, jclass) {
    return jni::toJava(env, natives::getNativeUserId());
}

JNIEXPORT jstring Java_util_purchase_PurchaseInterface_getNativeAdvertising(JNIEnv* env, jclass) {
    return jni::toJava(env, natives::getNativeAdvertising());
}

JNIEXPORT jstring Java_util_share_facebook_FacebookInterface_finishPost(JNIEnv* env, jclass) {
    natives::finishPost();
    return ok(env);
}

JNIEXPORT jstring Java_util_share_twitter_TwitterInterface_finishTweet(JNIEnv* env, jclass) {
    natives::finishTweet();
    return ok(env);
}

JNIEXPORT jstring Java_util_noah_NoahInterface_doneReview(JNIEnv* env, jclass) {
    natives::doneReview();
    return ok(env);
}

JNIEXPORT jstring Java_app_mewlark_AppActivity_loginTime(JNIEnv* env, jclass) {
    natives::loginTime();
    return ok(env);
}

JNIEXPORT jstring Java_app_mewlark_AppActivity_logoutTime(JNIEnv* env, jclass) {
    natives::logoutTime();
    return ok(env);
}

JNIEXPORT jstring Java_util_tapjoy_TapjoyInterface_initTapjoy(JNIEnv* env, jclass, jobject context) {
    // The context is a local reference that dies when this function returns. keep() turns it into
    // a global one, which the callee may hold for longer.
    natives::initTapjoy(jni::keep(env, context));
    return ok(env);
}

JNIEXPORT jstring Java_util_tapjoy_TapjoyInterface_showWall(JNIEnv* env, jclass, jobject context) {
    natives::showWall(jni::keep(env, context));
    return ok(env);
}

JNIEXPORT jstring Java_util_tapjoy_TapjoyInterface_showVideo(JNIEnv* env, jclass, jobject context) {
    natives::showVideo(jni::keep(env, context));
    return ok(env);
}

JNIEXPORT void Java_util_tapjoy_TapjoySdk_listenerCall(JNIEnv* env, jclass, jstring name, jint placement) {
    // The name is copied into a C++ string before the call, and a null name arrives as an empty
    // one.
    natives::tapjoyListenerCall(jni::fromJava(env, name), placement);
}

}  // extern "C"
