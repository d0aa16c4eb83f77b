/*
 * Asks Java for a device id and for AES results, handing mode, key and iv on unchanged.
 */
#include "platform/PlatformUtils_objc.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kCrypt;
using platform::java::kUuid;

std::string PlatformUtils_objc::generateUUID() { return Java::ask<std::string>(kUuid, "generateUUID").value_or(""); }

auto PlatformUtils_objc::AES128Cryption(int mode, const Bytes& data, const std::string& key, const std::string& iv)
    -> std::optional<Bytes> {
    // An empty optional means that no answer came, which differs from an answer of zero bytes, so
    // callers must test it before use.
    return Java::ask<Bytes>(kCrypt, "crypt", mode, data, key, iv);
}

auto PlatformUtils_objc::AES128Cryption_Userid(int mode, const Bytes& data, const std::string& key,
                                               const std::string& iv) -> std::optional<Bytes> {
    return Java::ask<Bytes>(kCrypt, "crypt_userid", mode, data, key, iv);
}
