/*
 * Copies text to the clipboard through Java and takes the app's folder from the file utilities.
 */
#include "platform/NativeBridge.h"

#include "engine/services/FileUtils.h"
#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kUtilNative;

// Null is copied as empty text, since a `std::string` can't be built from null.
void clipbordCopyJni(const char* text) { Java::call(kUtilNative, "clipbordCopy", std::string(text ? text : "")); }

namespace platform {

void NativeBridge::clipbordCopy(const std::string& text) { clipbordCopyJni(text.c_str()); }

std::string NativeBridge::getResourcePath() { return engine::FileUtils::getInstance()->getWritablePath(); }

}  // namespace platform
