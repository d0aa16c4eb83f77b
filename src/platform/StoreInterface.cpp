/*
 * Passes the URL on to Java and ignores whether the call succeeded.
 */
#include "platform/StoreInterface.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kStore;

void StoreInterface::showStore(const std::string& url) { Java::call(kStore, "showStore", url); }
