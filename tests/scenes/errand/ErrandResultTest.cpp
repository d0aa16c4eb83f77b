#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "desktop/phone/Phone.h"
#include "driver/Driver.h"
#include "engine/services/UserDefault.h"
#include "framework/Prelude.h"
#include "net/QuestApi.h"
#include "platform/Natives.h"
#include "platform/NoahInterface.h"
#include "scenes/StepGaps.h"

namespace Scenes {
namespace {

std::size_t reviewsAsked() { return desktop::Phone::current()->callsOf("showReview").size(); }

/// Sends a cat on the shortest errand and brings it home, until it comes home with a great success.
bool bringHomeAGreatSuccess(drive::Driver& game) {
    for (int errand = 0; errand < 30; ++errand) {
        game.tap("placeNode1/btnPlace");
        game.tap("listViewQuest/#0/btnSelect");
        game.tap("PopupQuestMemberCellNode0/btnSelect");
        game.tap("popupQuestMember/btnOk");
        game.tap("btnStart");
        game.tap("btnSkip");
        game.until("placeNode1/btnCat1");
        game.skip(700);
        game.until("placeNode1/iconAlert1");
        game.tap("placeNode1/btnCat1");
        game.expectRequest("quest/complete");
        if (Network::QuestApi::getInstance()->getResult() == 1) return true;
        game.tap("popupQuestConfirm/btnOk");
        game.tap("btnReport");
        game.tap("btnEnd");
        game.expectNo("popupQuestStatusNode");
        // The map lists its teams afresh before a cat can set out again.
        game.expectRequest("quest/list");
        game.wait(1);
    }
    return false;
}

struct PromptEnding {
    const char* name;
    void (*disturb)(drive::Driver&);
    bool answered;  // whether the player has answered the prompt by the end
};

/// Brings a cat home with a great success, disturbs the moment in which the review prompt is up over the stamp, and
/// goes on through the result and the report back to the map.
void answerThePrompt(const PromptEnding& ending) {
    drive::Driver game{{.player = drive::Player::Returning}};
    game.goTo(SceneId::QUEST);
    if (!bringHomeAGreatSuccess(game)) throw std::runtime_error("no errand ends in a great success");
    const std::size_t before = reviewsAsked();
    if (!game.runUntil([&] { return reviewsAsked() > before; })) throw std::runtime_error("no review is asked for");
    EXPECT_EQ(reviewsAsked(), before + 1);
    ending.disturb(game);

    game.wait(1);
    EXPECT_FALSE(UtilScene::isLoadingAnim());
    EXPECT_FALSE(UtilScene::getInstance()->isBtnHeld());
    EXPECT_EQ(Sound::SoundManager::getInstance()->getCurrentBGM(), Sound::BGM_QUEST_SUCCESS);
    game.tap("popupQuestConfirm/btnOk");
    game.expect("popupQuestResult/imgStamp");
    game.tap("btnReport");
    game.tap("btnEnd");
    game.expectNo("popupQuestStatusNode");
    EXPECT_EQ(UserDefault::getInstance()->getBoolForKey(NoahInterface::kDoneReviewKey, false), ending.answered);
    EXPECT_EQ(reviewsAsked(), before + 1);
    EXPECT_FALSE(UtilScene::isLoadingAnim());
    EXPECT_FALSE(UtilScene::getInstance()->isBtnHeld());
    game.tap("placeNode1/btnPlace");
    game.expect("popupQuestListNode");
}

// The review prompt of a great success waits for nothing: the stamp page under it keeps to itself whatever comes
// while the prompt is up, and its pages lead back to the map, with no overlay and no button held.
TEST(ErrandResult, TheReviewPromptOfAGreatSuccessLeavesItsPagesAsTheyWere) {
    const PromptEnding endings[] = {
        {"the back key", [](drive::Driver& game) { game.back(); }, false},
        {"a tap elsewhere",
         [](drive::Driver& game) {
             game.tap(Vec2{40, 700});
         },
         false},
        {"a trip to the background",
         [](drive::Driver& game) {
             game.background();
             game.skip(60);
             game.foreground();
         },
         false},
        {"an answer in the background",
         [](drive::Driver& game) {
             game.background();
             platform::natives::doneReview();
             game.skip(60);
             game.foreground();
         },
         true},
    };
    for (const PromptEnding& ending : endings) {
        gaps::runCase(ending.name, [&] { answerThePrompt(ending); });
    }
}

}  // namespace
}  // namespace Scenes
