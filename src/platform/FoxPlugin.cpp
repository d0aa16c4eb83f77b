/*
 * Forwards tracking calls to one Java class and drops their results; parameters must be added
 * before the `sendLtv` they belong to.
 */
#include "platform/FoxPlugin.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kFox;

void FoxPlugin::sendConversion(const std::string& urlScheme) { Java::call(kFox, "sendConversion", urlScheme); }

void FoxPlugin::addParameter(const std::string& name, const std::string& value) {
    Java::call(kFox, "addParameter", name, value);
}

void FoxPlugin::sendLtv(int eventId) { Java::call(kFox, "sendLtv", eventId); }
