#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupNode.h"
#include "scenes/StepGaps.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

using gaps::kDisturbances;

/// Nothing is left over the map: no overlay, no lock, no shield, and a place opens its list.
void expectTheMapTakingTouches(drive::Driver& game) {
    game.runUntil([] { return !UtilScene::isPopupNode(); });
    gaps::expectNothingHeld(game);
    game.expectNo("btnShield");
    game.tap("placeNode1/btnPlace");
    game.expect("popupQuestListNode/listViewQuest");
}

// A team called back for coins shows its result after the note that says so has closed. Whatever comes while that
// note closes, the stamp and the rewards follow, and the map is left whole.
TEST(QuickFinish, LeadsToTheResultWhateverComesAsTheNoteCloses) {
    for (const gaps::Disturbance& disturbance : kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            gaps::sendATeam(game);
            game.tap("placeNode1/btnCat1");
            game.tap("btnFinish");
            game.tap("QuestQuickConfirm/btnRight");
            const engine::Vec2 close = gaps::middleOf(*game.until("PopupQuestStatusView/btnClose"));
            gaps::tapAndGoOn(game, "QuestQuickFinish/btnCenter");
            const auto isClosing = [] {
                auto* note = probe<PopupNode>(UtilScene::getRunningScene(), "QuestQuickFinish");
                return note && note->isVisible() && note->isLeaving();
            };
            if (!game.runUntil(isClosing)) throw std::runtime_error("the note never closes");
            disturbance.apply(game, close);

            game.tap("popupQuestConfirm/btnOk");
            game.tap("btnReport");
            game.tap("btnEnd");
            expectTheMapTakingTouches(game);
            EXPECT_EQ(Sound::SoundManager::getInstance()->getCurrentBGM(), Sound::BGM_EVENT);
        });
    }
}

// The answer of a start closes the list and sees the team off, and once the cats have gone the map reads its teams
// again. Whatever comes as the list closes or as the cats go, the map afterwards shows the team, plays its own music
// and opens its places.
TEST(ErrandStart, SeesTheTeamOffAndLeavesTheMapWhole) {
    struct Moment {
        const char* name;
        bool (*isNow)();
    };
    const Moment moments[] = {
        {"as the list closes",
         [] {
             const auto* list = probe<PopupNode>(UtilScene::getRunningScene(), "PopupQuestListView");
             return list && list->isLeaving() && probe(UtilScene::getRunningScene(), "nodeQuestAnim");
         }},
        {"as the cats have gone",
         [] {
             const Node* scene = UtilScene::getRunningScene();
             return scene && scene->isScheduled("updateView") && !probe(scene, "nodeQuestAnim");
         }},
    };
    for (const Moment& moment : moments) {
        for (const gaps::Disturbance& disturbance : kDisturbances) {
            gaps::runCase(fmt::format("{}, {}", disturbance.name, moment.name), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                game.server().arrange("errand 3");
                game.goTo(SceneId::QUEST);
                const engine::Vec2 place = gaps::middleOf(*game.until("placeNode1/btnPlace"));
                game.tap("placeNode1/btnPlace");
                game.tap("listViewQuest/#2/btnSelect");
                game.tap("PopupQuestMemberCellNode2/btnSelect");
                game.tap("popupQuestMember/btnOk");
                gaps::tapAndGoOn(game, "btnStart");
                if (!game.runUntil(moment.isNow, 30)) throw std::runtime_error("that moment never comes");
                disturbance.apply(game, place);

                game.runUntil([] { return !probe(UtilScene::getRunningScene(), "nodeQuestAnim"); }, 30);
                if (UtilScene::getInstance()->getNowSceneId() != SceneId::QUEST) game.goTo(SceneId::QUEST);
                game.runUntil([] { return !UtilScene::isPopupNode(); });
                if (UtilScene::isPopupNode()) game.back();
                game.expect("placeNode1/btnCat1");
                game.wait(3);
                EXPECT_EQ(Sound::SoundManager::getInstance()->getCurrentBGM(), Sound::BGM_EVENT);
                expectTheMapTakingTouches(game);
            });
        }
    }
}

// A team that has come back shows its stamp, then the rewards one cell after the other, then its report. Whatever
// comes while the cells are still coming in, the pages can be gone through to the end and the map is left whole.
TEST(ErrandResult, CanBeGoneThroughWhateverComesWhileTheRewardsComeIn) {
    for (const gaps::Disturbance& disturbance : kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            gaps::sendATeam(game);
            game.skip(24 * 3600);
            game.wait(2);
            game.tap("placeNode1/btnCat1");
            game.expectRequest("quest/complete");
            const engine::Vec2 elsewhere = gaps::middleOf(*game.until("popupQuestConfirm/btnOk"));
            gaps::tapAndGoOn(game, "popupQuestConfirm/btnOk");
            const auto isComingIn = [] {
                const std::function<bool(const Node&)> isAwaited = [&](const Node& node) {
                    if (node.isScheduled("animTimer")) return true;
                    for (const RefPtr<Node>& child : node.getChildren()) {
                        if (isAwaited(*child)) return true;
                    }
                    return false;
                };
                const Node* page = probe(UtilScene::getRunningScene(), "popupQuestResult");
                return page && isAwaited(*page);
            };
            if (!game.runUntil(isComingIn)) throw std::runtime_error("no reward comes in late");
            disturbance.apply(game, elsewhere);

            if (drive::findShown("btnEnd").empty()) game.tap("popupQuestResult/btnReport");
            game.tap("btnEnd");
            expectTheMapTakingTouches(game);
            game.expectNo("placeNode1/btnCat1");
        });
    }
}

}  // namespace
}  // namespace Scenes
