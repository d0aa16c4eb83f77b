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

}  // namespace
