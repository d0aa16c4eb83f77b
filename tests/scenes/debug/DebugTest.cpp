#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "framework/Prelude.h"

namespace {

using namespace Scenes;

// The developer menu is for developers: only the launch option opens it.
TEST(DeveloperMenu, OnlyTheLaunchOptionOpensIt) {
    for (const bool asked : {false, true}) {
        drive::Driver game{{.launch = {.developerMenu = asked}, .player = drive::Player::Returning}};
        if (asked) {
            game.untilScene(SceneId::DEBUG_MENU);
            continue;
        }
        game.wait(5);
        EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), SceneId::HOME);
        game.restart();
        game.login();
        game.wait(5);
        EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), SceneId::HOME);
    }
}

// The scale moves in exact steps of 0.2 between 0 and 4, however often it is pressed.
TEST(AnimationViewer, ScalesInStepsBetweenNothingAndFourTimes) {
    drive::Driver game{{.launch = {.developerMenu = true}, .player = drive::Player::Returning}};
    game.untilScene(SceneId::DEBUG_MENU);
    game.goTo(SceneId::DEBUG_ANIM_SPRITE_STUDIO);
    const auto enabled = [&](const char* button) { return dynamic_cast<Widget&>(*game.until(button)).isEnabled(); };
    struct Case {
        const char* button;
        int presses;
        const char* shown;
        bool upEnabled, downEnabled;
    };
    for (const auto [button, presses, shown, upEnabled, downEnabled] : {Case{"BtnAdd", 15, "4.00", false, true},
                                                                        {"BtnDown", 20, "0.00", true, false},
                                                                        {"BtnAdd", 2, "0.40", true, true}}) {
        for (int i = 0; i < presses; ++i) game.tap(button);
        game.expect("lblScale", shown);
        EXPECT_EQ(enabled("BtnAdd"), upEnabled) << shown;
        EXPECT_EQ(enabled("BtnDown"), downEnabled) << shown;
    }
    // Clothes and motions wait for a cat.
    game.tap("btnEquip");
    game.tap("listViewMenu/#0");
    game.tap("btnAnim");
    game.tap("listViewMenu/#0");
    game.expectNo("nodeCat/#0");
}

}  // namespace
