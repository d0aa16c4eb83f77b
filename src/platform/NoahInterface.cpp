/*
 * Forwards banner and review calls to Java; only the review prompt depends on a stored flag.
 */
#include "platform/NoahInterface.h"

#include "engine/services/Java.h"
#include "engine/services/UserDefault.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kNoah;

void NoahInterface::initNoah() { Java::call(kNoah, "initNoah"); }

void NoahInterface::showBanner() { Java::call(kNoah, "showBanner"); }

void NoahInterface::closeBanner() { Java::call(kNoah, "closeBanner"); }

void NoahInterface::deleteBanner() { Java::call(kNoah, "deleteBanner"); }

void NoahInterface::showReview() {
    // A missing key reads as false, so the prompt stays available until `doneReview` in the
    // natives stores true.
    if (!engine::UserDefault::getInstance()->getBoolForKey(kDoneReviewKey, false)) Java::call(kNoah, "showReview");
}
