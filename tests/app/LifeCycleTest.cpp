/*
 * Checks that each time the game leaves the foreground, the reminder to come back is set anew for
 * 14 days ahead.
 */
#include <gtest/gtest.h>

#include "desktop/phone/Phone.h"
#include "driver/Driver.h"
#include "platform/LocalNotification.h"
#include "util/UtilTool.h"

namespace {

TEST(LifeCycle, EachTripToTheBackgroundMovesTheComeBackReminder) {
    constexpr int kDay = 24 * 60 * 60;
    drive::Driver game({.player = drive::Player::Returning});

    for (int trip = 0; trip < 2; ++trip) {
        // The second trip starts a day later, so a reminder left over from the first would be due
        // a day short.
        game.skip(kDay);
        game.background();
        const auto& reminder = desktop::Phone::current()->notifications().at(LocalNotification::kComeBackId);
        EXPECT_EQ(reminder.dueAt, Util::UtilTool::getTimestampSeconds() + 14 * kDay);
        EXPECT_NE(reminder.text, "");
        game.foreground();
    }
}

}  // namespace
