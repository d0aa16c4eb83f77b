#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupNode.h"
#include "scenes/StepGaps.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

/// The popup that plays its close, if any.
PopupNode* closingPopup(Node& node) {
    if (auto* popup = dynamic_cast<PopupNode*>(&node); popup && popup->isLeaving()) {
        return popup->isVisible() ? popup : nullptr;
    }
    for (const RefPtr<Node>& child : node.getChildren()) {
        if (PopupNode* popup = closingPopup(*child)) return popup;
    }
    return nullptr;
}

/// Whether the popup that holds what the path names shows and has not begun to close.
bool isOpen(std::string_view path) {
    for (const Node* node : drive::findShown(path)) {
        for (const Node* up = node; up; up = up->getParent()) {
            if (const auto* popup = dynamic_cast<const PopupNode*>(up)) return !popup->isLeaving();
        }
    }
    return false;
}

std::ptrdiff_t requestsTo(drive::Driver& game, std::string_view endpoint) {
    return std::ranges::count(game.server().requests(), endpoint, &server::RecordedRequest::endpoint);
}

struct Flow {
    const char* name;
    /// From the home to the tap that closes the popup on top.
    void (*lead)(drive::Driver&);
    const char* tapped;
    /// What the popup beneath it holds.
    const char* beneath;
    /// The step that follows once the popup on top has gone.
    void (*follow)(drive::Driver&);
};

void toTheQuickFinish(drive::Driver& game) {
    gaps::sendATeam(game);
    game.tap("placeNode1/btnCat1");
    game.tap("btnFinish");
    game.tap("QuestQuickConfirm/btnRight");
}

void toTheCookedFood(drive::Driver& game) {
    game.goTo(SceneId::ATELIER);
    game.tap("btnFood");
    game.tap("btnCommit");
    game.tap("btnSkip");
    game.until("txtItemName");
}

void toTheNewName(drive::Driver& game) {
    game.tap("btnUserInfo");
    game.tap("btnNameChange");
    game.tap("btnChangeName");
    game.type("ねこ");
    game.tap("=変更");
    game.expect("txtContents", "あなたの名前を変更しました。");
}

void toTheStrengtheningWarning(drive::Driver& game) {
    game.goTo(SceneId::ATELIER);
    gaps::toTheStrengtheningWarning(game);
}

void toTheFeeding(drive::Driver& game) {
    game.server().arrange("empty-garden");
    game.restart();
    game.login();
    game.tap("btnFeeding");
    game.tap("thumb2");
    game.tap("btnUse");
}

// The popup on top holds the back key while it closes and while it waits hidden for its removal: the popup beneath
// stays open and the step that follows the close runs as written. The press while it waits hidden could close the
// popup beneath only after the cooked food's note and the new name's notice: after the quick finish's note the
// errand's popup cannot close then, the feeding's question has by then begun to close the item list with it, and
// after the strengthening's warning the strengthening's animation holds the back key until the warning has gone.
TEST(BackKey, WaitsWhileThePopupOnTopClosesAndLeavesTheOneBeneathOpen) {
    const Flow flows[] = {
        {"the note of an errand called back", toTheQuickFinish, "QuestQuickFinish/btnCenter", "PopupQuestStatusView",
         [](drive::Driver& game) {
             game.tap("popupQuestConfirm/btnOk");
             game.tap("popupQuestResult/btnReport");
             game.tap("btnEnd");
             EXPECT_TRUE(game.runUntil([] { return !UtilScene::isPopupNode(); }));
         }},
        {"the note of the cooked food", toTheCookedFood, "=OK", "RecipeListPopup",
         [](drive::Driver&) { EXPECT_TRUE(isOpen("RecipeListPopup")); }},
        {"the notice of the new name", toTheNewName, "=OK", "UserInfoNameView",
         [](drive::Driver& game) {
             EXPECT_TRUE(isOpen("UserInfoNameView"));
             game.expect("UserInfoNameView/txtNowNameValue", "ねこ");
         }},
        {"the warning before a strengthening", toTheStrengtheningWarning, "=はい", "PowerUpPopup",
         [](drive::Driver& game) {
             game.expect("CompletePopup");
             EXPECT_TRUE(isOpen("PowerUpPopup"));
             EXPECT_EQ(requestsTo(game, "equip/reinforce"), 1);
         }},
        {"the question before feeding", toTheFeeding, "=はい", "ItemListPopup",
         [](drive::Driver& game) {
             game.expect("homeFood");
             EXPECT_EQ(requestsTo(game, "garden/food"), 1);
         }},
    };
    for (const Flow& flow : flows) {
        gaps::runCase(flow.name, [&] {
            drive::Driver game{{.player = drive::Player::Returning}};
            flow.lead(game);
            gaps::tapAndGoOnAtRest(game, flow.tapped);
            WeakRef<PopupNode> top;
            if (!game.runUntil([&] { return (top = closingPopup(game.scene())) != nullptr; })) {
                throw std::runtime_error("the popup on top never closes");
            }
            gaps::kBackKey.apply(game, {});
            if (!game.runUntil([&] { return !top || !top->isVisible(); }) || !top || !top->getParent()) {
                throw std::runtime_error("the popup on top does not wait hidden for its removal");
            }
            if (!isOpen(flow.beneath)) throw std::runtime_error(std::string(flow.beneath) + " has not stayed open");
            // The second press waits out the pause that the first has left, and the answer to a request that the close
            // has sent, since either holds the back key by itself.
            game.runUntil([&] { return !ButtonTouchHandler::isBlocked(game.scene()) && !UtilScene::isLoadingAnim(); });
            if (!top || !top->getParent()) {
                throw std::runtime_error("the popup on top has gone before the second press");
            }
            gaps::kBackKey.apply(game, {});
            if (!game.runUntil([&] { return !top || !top->getParent(); })) {
                throw std::runtime_error("the popup on top stays");
            }

            flow.follow(game);
        });
    }
}

}  // namespace
}  // namespace Scenes
