/*
 * Checks the title's smaller screens: the birthday text, the options with their notification
 * switches, the news layer and the movie layer. Apart from the birthday, each test starts a
 * Driver, adds the screen under test to the running scene and works it by taps. The results are
 * read from stored settings, the phone's pending notifications or counters raised in callbacks.
 */
#include <gtest/gtest.h>

#include "desktop/phone/Phone.h"
#include "driver/Driver.h"
#include "engine/services/UserDefault.h"
#include "net/PlatformUtils.h"
#include "platform/LocalNotification.h"
#include "scenes/title/InfomationLayer.h"
#include "scenes/title/MovieLayer.h"
#include "scenes/title/OptionNode.h"
#include "scenes/title/PushSwitch.h"
#include "scenes/title/UserInfoNode.h"

namespace Scenes {
namespace {

TEST(UserInfo, ShowsOnlyAWholeBirthday) {
    // Six digits are the least that give a text: year and month are taken, a leading zero of the
    // month is dropped and a day after them is ignored. Five digits, as in 19900, give nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"199005", "1990年 5月"}, {"20011231", "2001年 12月"}, {"19900", ""}, {"1", ""}, {"", ""}};
    for (const auto& [stored, shown] : cases) EXPECT_EQ(UserInfoModel::birthdayText(stored), shown);
}

TEST(Options, SwitchesWithdrawTheirNotificationsAndSurviveARestart) {
    drive::Driver game({.player = drive::Player::Returning});
    const auto pending = [&] {
        std::vector<int> ids;
        for (const auto& [id, notification] : desktop::Phone::current()->notifications()) ids.push_back(id);
        return ids;
    };
    // The ids come as a separate list, so cancelling does not disturb the loop. Clearing them
    // first leaves only the five set below.
    for (const int id : pending()) LocalNotification::cancel(id);
    for (const int id : {2000, 3001, 3002, 4000, 5000}) LocalNotification::show("にゃ", 600, id);

    UserDefault::getInstance()->setStringForKey("createId", "");
    addToScene(OptionNode::createNode(), ZOrder::kMenuPopup);
    game.expect("txtShowId", "引き継ぎID未発行");
    for (const char* button : {"StageBtnNodeBgm/btn0", "StageBtnNodeVoice/btn10", "btnPushDetail", "btnFoodOff",
                               "chara2Node/btn", "OptionPushView/btnClose"}) {
        game.tap(button);
    }
    // Switching off food and the second character has withdrawn 2000 and 3002, and the rest stay
    // pending.
    EXPECT_EQ(pending(), (std::vector{3001, 4000, 5000}));
    game.tap("btnPushOff");
    // The master switch withdraws 3001 and 4000 as well, but 5000 is not under its control.
    EXPECT_EQ(pending(), std::vector{5000});

    game.restart();
    game.login();
    EXPECT_EQ(Network::PlatformUtils::getInstance()->getVolumeBgmSe(), 0);
    EXPECT_EQ(Network::PlatformUtils::getInstance()->getVolumeVoice(), 10);
    EXPECT_FALSE(PushSwitch::isMasterOn() || PushSwitch::food().isOn() || PushSwitch::visit(2).isOn());
    // The single switches keep their own state while the master is off, so these two still read as
    // on.
    EXPECT_TRUE(PushSwitch::quest().isOn() && PushSwitch::visit(1).isOn());
}

TEST(News, RemembersTheTickOnlyUntilItOpensAgain) {
    drive::Driver game({.player = drive::Player::Returning});
    const auto ticked = [] { return UserDefault::getInstance()->getBoolForKey(kInfoTodayKey, false); };
    int closings = 0;
    addToScene(InfomationLayer::createLayer())->closeCallback = [&] { ++closings; };
    game.tap("chkSetting");
    game.tap("btnClose");
    game.expectNo("webNode");
    EXPECT_TRUE(ticked());
    EXPECT_EQ(closings, 1);

    addToScene(InfomationLayer::createLayer())->setMenuMode();
    // No frame has run since the layer was made, so the tick is cleared by opening it and not by
    // closing it.
    EXPECT_FALSE(ticked());
}

TEST(Movie, EndsOnceWhetherItIsSkippedOrWatched) {
    drive::Driver game({.launch = {.emptyStage = true}});
    int endings = 0;
    MovieLayer* movie = MovieLayer::createLayer();
    game.scene().addChild(movie);
    movie->initMovie("Movie/mewlark_mv.mp4");
    movie->endCallback = [&] { ++endings; };
    // A skip only asks the movie to stop; the ending is then reported through endCallback, as it
    // is after a full viewing.
    movie->skipCallback = [movie] { movie->stopMovie(); };

    movie->playMovie();
    game.tap("btnSkip");
    // Until skipping is enabled, a tap on the button leaves the movie playing.
    EXPECT_TRUE(movie->isPlayMovie());
    movie->setEnableSkip(true);
    game.tap("btnSkip");
    EXPECT_EQ(endings, 1);

    movie->playMovie();
    game.wait(30);
    EXPECT_FALSE(movie->isPlayMovie());
    // The counter runs on from the first playing, so 2 means one ending for each.
    EXPECT_EQ(endings, 2);
}

}  // namespace
}  // namespace Scenes
