/*
 * Hands image path and text to Java; the result comes later, through `completeCallback`, not from
 * this call.
 */
#include "platform/FacebookInterface.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kFacebook;

void FacebookInterface::sendMessageWithImage(const std::string& imagePath, const std::string& text) {
    Java::call(kFacebook, "sendMessageWithImage", imagePath, text);
}
