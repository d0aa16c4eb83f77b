#include <gtest/gtest.h>

#include "data/UserData.h"
#include "driver/Driver.h"
#include "framework/base/Widgets.h"

namespace {

int checkPoint() { return CommonData::UserData::getInstance()->getTutorialCheckPoint(); }

void hearTalk(drive::Driver& game, int expectedCheckPoint) {
    game.until("btnAll");
    EXPECT_EQ(checkPoint(), expectedCheckPoint);
    for (int taps = 0; taps < 50 && Scenes::probe(&game.scene(), "btnAll"); ++taps) {
        game.tap(engine::Vec2{667, 20});
        game.wait(1);
    }
}

TEST(TutorialErrand, LeadsFromTheMapToTheReport) {
    drive::Driver game({.player = drive::Player::Returning});
    CommonData::UserData::getInstance()->setTutorialCheckPoint(16);
    game.goTo(SceneId::QUEST);
    hearTalk(game, 17);
    game.expectNo("btnEvent");
    game.expect("tutorialDCursol");
    game.tap("placeNode1/btnPlace");

    hearTalk(game, 18);
    game.expectNo("listViewQuest/#1");
    for (const char* button : {"btnSelect", "PopupQuestMemberCellNode0/btnSelect", "btnOk", "btnStart"}) {
        game.expect(std::string(button) + "/tutorialCursol");
        game.tap(button);
    }
    game.expectNo("btnSkip");

    hearTalk(game, 19);
    game.skip(3600);  // A player who dawdles is still taught to call the cat back.
    game.expect("tutorialDCursol2");
    game.tap("placeNode1/btnCat1");

    hearTalk(game, 20);
    game.expect("txtQuestTime", "59:59");
    game.tap("btnFinish");
    game.tap("QuestQuickConfirm/btnRight");
    game.tap("QuestQuickFinish/btnCenter");

    hearTalk(game, 21);
    game.tap("popupQuestConfirm/btnOk");
    game.expect("txtFeeCoin", "180J");
    game.tap("btnReport");
    game.tap("btnEnd");
    hearTalk(game, 22);
    game.expectNo("placeNode1/btnCat1");
}

}  // namespace
