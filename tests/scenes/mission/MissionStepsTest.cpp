#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupNode.h"
#include "scenes/StepGaps.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

// Receiving a mission that others need and that opens an area shows the rewards, the note of the new mission and,
// once that note has closed, the area. Whatever comes while the note closes, the home is left taking touches, with the
// missions to be opened again.
TEST(MissionRewards, LeaveTheHomeTakingTouchesWhateverComesAsTheNoteCloses) {
    for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            game.server().arrange("mission 1101");
            game.tap("btnMission");
            const engine::Vec2 close = gaps::middleOf(*game.until("PopupMissionOrderListNode/btnClose"));
            game.tap("btnReceive");
            game.expectRequest("mission/completeall", {{"category", "1"}});
            game.tap("=OK");
            game.expect("txtContents", "新しいミッションが");
            gaps::tapAndGoOn(game, "=OK");
            if (!game.runUntil([] { return gaps::isLeavingPopupHolding("=新しいミッションが\n追加されました！"); })) {
                throw std::runtime_error("the note never closes");
            }
            disturbance.apply(game, close);

            game.expect("txtMsg", "オツカイエリア「どんぐりひろい」が");
            for (int tries = 0; tries < 8 && UtilScene::isPopupNode(); ++tries) {
                if (!drive::findShown("=OK").empty()) {
                    game.tap("=OK");
                } else if (UtilScene::getTopPopupNode()) {
                    game.back();
                }
                game.wait(2);
            }
            gaps::expectNothingHeld(game);
            game.tap("btnMission");
            game.expect("list/#0/lbl1");
        });
    }
}

}  // namespace
}  // namespace Scenes
