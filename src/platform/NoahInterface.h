#pragma once

/// The banner of the title screen and the one-time review prompt.
class NoahInterface {
public:
    /// The stored setting that is true once the player has answered the prompt.
    static constexpr const char* kDoneReviewKey = "doneReview";

    static void initNoah();
    static void showBanner();
    static void closeBanner();
    static void deleteBanner();
    /// Does nothing once the prompt has been answered.
    static void showReview();
};
