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

// The rows of the menu and the story tester keep the colour of any text; only the animation viewer gives its own.
TEST(DeveloperMenu, ListRowsKeepTheColourOfAnyTextUnlessTheScreenGivesOne) {
    drive::Driver game{{.launch = {.developerMenu = true}, .player = drive::Player::Returning}};
    game.untilScene(SceneId::DEBUG_MENU);
    struct Case {
        SceneId scene;
        const char* fill;  // what fills the list, if the screen does not at once
        const char* row;
        Color color;
    };
    for (const auto [scene, fill, row, color] :
         {Case{SceneId::DEBUG_MENU, nullptr, "listView/#0", TextStyle{}.color},
          {SceneId::DEBUG_STORY, nullptr, "listViewChara/#0", TextStyle{}.color},
          {SceneId::DEBUG_STORY, "=くろまめ", "listViewStory/#0", TextStyle{}.color},
          {SceneId::DEBUG_ANIM_SPRITE_STUDIO, "btnEquip", "listViewMenu/#0", Color{255, 127, 0}}}) {
        if (UtilScene::getInstance()->getNowSceneId() != scene) game.goTo(scene);
        if (fill) game.tap(fill);
        const auto* text = dynamic_cast<const Text*>(game.until(row));
        ASSERT_NE(text, nullptr) << row;
        EXPECT_EQ(text->getTextColor(), color) << row;
    }
}

// The show area bounces on its press like every other button of the cut-in tester.
TEST(CutinTester, ItsButtonsBounceOnThePress) {
    drive::Driver game{{.launch = {.developerMenu = true}, .player = drive::Player::Returning}};
    game.untilScene(SceneId::DEBUG_MENU);
    game.tap("=◇カットイン確認");
    for (const char* button : {"btnType2", "btnPlay", "btnShow"}) {
        const Node* node = game.until(button);
        game.tap(button);
        EXPECT_GT(node->getNumberOfRunningActions(), 0U) << button;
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
