/*
 * Runs script lines against an empty stage and checks the text each of them fails with. The
 * fixture puts one button on the scene and counts its completed presses, while `failureOf` turns
 * the exception of a failed command into text, with the empty text for success. Time is virtual,
 * so waits pass in game time.
 */
#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "driver/Script.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Widgets.h"

namespace drive {
namespace {

using namespace engine;

/// An empty stage with one button, which counts its presses.
class Driving : public testing::Test {
protected:
    // Every button gets the same position and order, so one added later lies over those before it.
    Button* addButton(const std::string& name, Size size) {
        auto* added = create<Button>();
        added->setContentSize(size);
        added->setPosition({300, 300});
        driver.scene().addChild(added, 0, name);
        return added;
    }

    void SetUp() override {
        button = addButton("btnFeed", {200, 80});
        button->setTitleText("あげる");
        button->addTouchEventListener(
            [this](Widget*, TouchEventType type) { presses += type == TouchEventType::Ended; });
    }

    /// What the line fails with, or the empty text.
    std::string failureOf(std::string_view line) try {
        // Only std::runtime_error becomes text; any other exception leaves the function and fails
        // the test.
        std::ostringstream out;
        runCommand(driver, line, out);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }

    Driver driver{{.launch = {.emptyStage = true}}};
    Button* button = nullptr;
    int presses = 0;
};

TEST_F(Driving, ATapWaitsForItsWidgetAndSaysWhyItCannotReachIt) {
    button->setVisible(false);
    EXPECT_EQ(failureOf("tap btnFeed"), "btnFeed does not show");
    button->setVisible(true);
    button->setEnabled(false);
    EXPECT_EQ(failureOf("tap btnFeed"), "btnFeed is disabled");
    button->setEnabled(true);
    button->setPositionX(-300);
    EXPECT_EQ(failureOf("tap btnFeed"), "btnFeed is off the screen");
    button->setPositionX(300);
    auto* shield = addButton("shield", {400, 400});
    EXPECT_EQ(failureOf("tap btnFeed"), "btnFeed is covered by shield");
    // Switching off the widget's own touch is not enough to uncover the button, because the
    // listener on the shield still swallows touches.
    shield->setTouchEnabled(false);
    shield->addTouchListener({.onBegan = [](const Touch&) { return true; }, .swallow = true});
    EXPECT_EQ(failureOf("tap btnFeed"), "btnFeed is covered by shield");
    EXPECT_EQ(presses, 0);

    // The tap keeps trying while game time runs, so it gets through once the shield leaves after 3
    // seconds. The = form finds the button by its title instead of its name.
    shield->scheduleOnce("leave", 3, [shield] { shield->removeFromParent(); });
    EXPECT_EQ(failureOf("tap =あげる"), "");
    EXPECT_EQ(presses, 1);
}

TEST_F(Driving, ChecksFailWhenTheyShouldAndBadLinesAreRefused) {
    // `expect` is content with a part of the text, so あげ matches あげる, and a line that starts with
    // # does nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"# tap nothing", ""},
        {"expect btnFeed あげ", ""},
        {"expect #0", ""},
        {"expect-no btnFeed/lblCount", ""},
        {"expect btnFeed もらう", "btnFeed reads \"あげる\", not \"もらう\""},
        {"expect-no btnFeed", "btnFeed still shows"},
        {"type たま", "no edit box has the focus"},
        {"wait soon", "usage: wait SECONDS"},
        {"back twice", "usage: back "},
        {"purr", "no such command"},
    };
    for (const auto& [line, failure] : cases) EXPECT_EQ(failureOf(line), failure) << line;
}

TEST_F(Driving, AskingForAMissingFileFailsTheRunUnlessItIsAllowed) {
    create<Sprite>("Img/none.png");
    // Creating the sprite does not fail by itself; the missing file comes out as the failure of
    // the next command.
    EXPECT_EQ(failureOf("wait 1"), "missing file: Img/none.png");
    failureOf("allow-missing none");
    create<Sprite>("Img/none.png");
    EXPECT_EQ(failureOf("wait 1"), "");
}

TEST_F(Driving, TimeIsVirtualAndOutlivesARestart) {
    const double start = Clock::preciseNow();
    for (const auto* line : {"wait 2", "skip 3600", "restart"}) EXPECT_EQ(failureOf(line), "");
    // 2 seconds waited and 3600 skipped make 3602; the restart must not set the clock back.
    EXPECT_NEAR(Clock::preciseNow() - start, 3602, 0.1);
    EXPECT_TRUE(findShown("btnFeed").empty());
}

}  // namespace
}  // namespace drive
