/*
 * Walks the errand lessons of the tutorial and the errand list through the real screens, tapping
 * nodes by name and reading the checkpoint from the shared user data. The first test goes from
 * checkpoint 16 to 22 in order, and a talk has to be tapped away before the next button is used.
 * The other two open the list from the map and check what its closing does to the map's callback
 * and music.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "data/UserData.h"
#include "driver/Driver.h"
#include "framework/base/Widgets.h"
#include "scenes/errand/PopupQuestListNode.h"

namespace {

using CommonData::UserData;

int checkPoint() { return UserData::getInstance()->getTutorialCheckPoint(); }

// The checkpoint is compared when the talk appears and before it is tapped, so the expected number
// is the one already in force as the talk begins. The limit of 50 taps keeps a talk that never
// ends from hanging the test.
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
    UserData::getInstance()->setTutorialCheckPoint(16);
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

// The map learns that the errand list closes as it starts to close, not once it has gone; in the tutorial the list
// stays.
TEST(ErrandList, TellsTheMapAtOnceThatItClosesAndStaysOpenInTheTutorial) {
    drive::Driver game({.player = drive::Player::Returning});
    game.goTo(SceneId::QUEST);
    game.tap("placeNode1/btnPlace");
    auto* popup = dynamic_cast<Scenes::PopupQuestListNode*>(game.until("popupQuestListNode"));
    ASSERT_TRUE(popup);
    int heard = 0;
    // The map's own callback is copied into the capture before the assignment replaces it, so the
    // map still hears of the close after it has been counted.
    popup->closeCallback = [&heard, map = popup->closeCallback] {
        ++heard;
        map();
    };

    UserData::getInstance()->setTutorialCheckPoint(18);
    popup->getView()->closeCallback();
    UserData::getInstance()->setTutorialCheckPoint(UserData::kTutorialFinished);
    game.wait(1);
    EXPECT_EQ(heard, 0);
    game.expect("popupQuestListNode/listViewQuest");

    popup->getView()->closeCallback();
    // No wait stands between the request and this check, which is what shows that the map is told
    // as the close starts.
    EXPECT_EQ(heard, 1);
    game.expectNo("popupQuestListNode");
    game.expectNo("btnShield");
}

// Whatever played while the errand list was open, its close button brings the map's music back.
TEST(ErrandList, BringsBackTheMapsMusicAsItCloses) {
    drive::Driver game({.player = drive::Player::Returning});
    game.goTo(SceneId::QUEST);
    game.tap("placeNode1/btnPlace");
    game.until("popupQuestListNode");
    auto* sound = Sound::SoundManager::getInstance();
    sound->playBGM(Sound::BGM_GACHA);

    game.tap("PopupQuestListView/btnClose");
    game.expectNo("popupQuestListNode");
    game.wait(3);
    EXPECT_EQ(sound->getCurrentBGM(), Sound::BGM_EVENT);
}

}  // namespace
