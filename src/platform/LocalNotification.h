#pragma once

#include <string>

/// Notices that the phone shows later, when the game may be closed. Posting an id again replaces the earlier notice.
class LocalNotification {
public:
    static constexpr int kFoodId = 2000;
    /// Plus the id of the visiting cat.
    static constexpr int kVisitBaseId = 3000;
    static constexpr int kQuestId = 4000;
    static constexpr int kComeBackId = 5000;

    static void show(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);
};
