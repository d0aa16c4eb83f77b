/*
 * Schedules and withdraws notices through the activity's Java methods; `cancel` needs the same id
 * that `show` was given.
 */
#include "platform/LocalNotification.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kActivity;

void LocalNotification::show(const std::string& text, int delaySeconds, int id) {
    Java::call(kActivity, "showLocalNotification", text, delaySeconds, id);
}

void LocalNotification::cancel(int id) { Java::call(kActivity, "cancelLocalNotification", id); }
