#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupNode.h"
#include "scenes/StepGaps.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

/// Closes whatever popups the disturbance left open, the way a player would.
void closeWhatIsOpen(drive::Driver& game) {
    for (int tries = 0; tries < 6 && UtilScene::isPopupNode(); ++tries) {
        if (UtilScene::getTopPopupNode()) game.back();
        game.wait(1);
    }
}

// A stroke's answer starts the cat's reaction, and the popup takes strokes again a second after it. Whatever comes in
// between, the popup afterwards takes strokes or has gone, and the garden takes touches.
TEST(StrokeReaction, EndsWithThePopupOrTheGardenTakingTouches) {
    for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            game.tap("sSCatNode1/btnClick");
            game.wait(1);
            const engine::Vec2 close = gaps::middleOf(*game.until("PopupCatView/btnClose"));
            game.rub("imgBgMohumohu");
            game.expectRequest("stroke");
            const auto isResting = [] {
                const Node* cat = probe(probe(UtilScene::getRunningScene(), "popupCatNode"), "sSCatNode");
                return cat && cat->isScheduled("PopupCatViewplayAnimEnd");
            };
            if (!game.runUntil(isResting)) throw std::runtime_error("the cat never reacts");
            disturbance.apply(game, close);

            gaps::expectNothingHeld(game);
            if (!drive::findShown("popupCatNode").empty()) {
                game.expectNo("popupCatNode/btnShield");
                game.rub("imgBgMohumohu");
                game.expectRequest("stroke");
                game.wait(3);
                game.expectNo("popupCatNode/btnShield");
            }
            closeWhatIsOpen(game);
            game.tap("sSCatNode1/btnClick");
            game.expect("popupCatNode/imgBgMohumohu");
        });
    }
}

// A harvest's answer plays the harvest on the field, which takes taps again at its end. Whatever comes while it plays,
// the field afterwards is ready to tell when it ripens again.
TEST(HarvestAnimation, EndsWithTheFieldTakingTaps) {
    for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            const engine::Vec2 missions = gaps::middleOf(*game.until("btnMission"));
            gaps::tapAndGoOn(game, "nodeHarvestField1/btnField");
            if (!game.runUntil([] { return !drive::findShown("nodeHarvestField1/HarvestEffect").empty(); })) {
                throw std::runtime_error("the harvest never plays");
            }
            disturbance.apply(game, missions);

            game.runUntil([] { return drive::findShown("nodeHarvestField1/HarvestEffect").empty(); });
            closeWhatIsOpen(game);
            gaps::expectNothingHeld(game);
            game.expectNo("nodeHarvestField1/HarvestWaitEffectNode");
            game.tap("nodeHarvestField1/btnField");
            game.expect("lblGrowName", "にんじん畑");
        });
    }
}

// "はい" on handing over the presents of an order sends it once the question has closed, and the hand-over goes on to
// its story whatever comes while the question closes.
TEST(OrderHandOver, GoesOnToItsStoryWhateverComesAsTheQuestionCloses) {
    for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            game.server().arrange("visit 6");
            game.goTo(SceneId::HOME);
            game.expect("CutinLayer");
            game.wait(2);
            game.tap("CutinLayer/btnSkip");
            game.untilScene(SceneId::STORY);
            game.tap("btnSkip");
            game.untilScene(SceneId::HOME);
            game.tap("sSCatNode6/btnClick");
            game.wait(1);
            for (int strokes = 0; strokes < 6 && drive::findShown("CutinLayer").empty(); ++strokes) {
                game.rub("imgBgMohumohu");
                game.wait(2);
            }
            game.wait(2);
            game.tap("CutinLayer/btnSkip");
            game.tap("btnOk");
            const engine::Vec2 elsewhere = gaps::middleOf(*game.until("PopupCatView/btnClose"));
            gaps::tapAndGoOn(game, "=はい");
            if (!game.runUntil([] { return gaps::isLeavingPopupHolding("=ストーリーを解放しますか？"); })) {
                throw std::runtime_error("the question never closes");
            }
            disturbance.apply(game, elsewhere);

            game.expectRequest("mission/complete", {{"mission_id", "3061"}});
            game.tap("=OK");
            game.expect("txtContents", "ストーリーを再生します。");
            game.tap("=はい");
            game.untilScene(SceneId::STORY);
            game.tap("btnSkip");
            game.untilScene(SceneId::HOME);
            closeWhatIsOpen(game);
            gaps::expectNothingHeld(game);
            game.tap("sSCatNode6/btnClick");
            game.expect("popupCatNode/imgBgMohumohu");
        });
    }
}

// The stamp cards of the day's first visit follow one another, each once the last has closed, and the cats come after
// the last. Whatever comes while a card closes, the chain goes on to its end and the cats come.
TEST(LoginBonus, GoesOnToTheCatsWhateverComesAsACardCloses) {
    for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
        gaps::runCase(disturbance.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            game.server().arrange("login-bonus");
            game.restart();
            game.login();
            const engine::Vec2 elsewhere = gaps::middleOf(*game.until("popupLoginBonusNode/btnOk"));
            game.wait(1);
            gaps::tapAndGoOn(game, "popupLoginBonusNode/btnOk");
            if (!game.runUntil([] { return gaps::isLeavingPopupHolding("popupLoginBonusNode/btnOk"); })) {
                throw std::runtime_error("the card never closes");
            }
            disturbance.apply(game, elsewhere);

            game.tap("popupEventLoginBonusNode/btnOk");
            game.expect("chkSetting");  // the news
            game.tap("btnClose");
            game.expect("sSCatNode1");
            gaps::expectNothingHeld(game);
            game.tap("btnMission");
            game.expect("list/#0/lbl1");
        });
    }
}

}  // namespace
}  // namespace Scenes
