#pragma once

// What the tests of the home, the errands and the missions share to catch the moment between an answer, or a popup's
// close, and the step that must follow it, and the ways to the moments that several of them reach.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "driver/Driver.h"
#include "driver/SceneQuery.h"
#include "framework/base/UtilScene.h"
#include "framework/popup/PopupNode.h"
#include "server/LocalServer.h"

namespace gaps {

/// Runs one case under its name, so that a case that throws fails alone and the others still run.
template <class Case>
void runCase(const std::string& name, Case&& run) {
    SCOPED_TRACE(name);
    try {
        run();
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
}

/// Taps without the driver's rest afterwards, so that what follows the tap at once can be caught.
inline void tapAndGoOn(drive::Driver& game, engine::Vec2 at) {
    drive::events().touchBegan(0, at);
    game.frame();
    drive::events().touchEnded(0, at);
}

inline void tapAndGoOn(drive::Driver& game, std::string_view path) {
    game.until(path);
    const drive::Aim aim = drive::aimAt(path);
    if (!aim.point) throw std::runtime_error(std::string(path) + ": " + aim.obstacle);
    tapAndGoOn(game, *aim.point);
}

/// The same once what it taps has come to rest, as a popup that has opened.
inline void tapAndGoOnAtRest(drive::Driver& game, std::string_view path) {
    game.until(path);
    game.wait(1);
    tapAndGoOn(game, path);
}

inline engine::Vec2 middleOf(const engine::Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

/// What can come in such a moment. Each takes a frame or two, and none waits for the screen to settle.
struct Disturbance {
    const char* name;
    void (*apply)(drive::Driver&, engine::Vec2 elsewhere);
};

inline constexpr Disturbance kDisturbances[] = {
    {"the back key",
     [](drive::Driver& game, engine::Vec2) {
         drive::events().key(engine::Key::Back, engine::KeyPhase::Pressed);
         game.frame();
         drive::events().key(engine::Key::Back, engine::KeyPhase::Released);
         game.frame();
     }},
    {"a tap elsewhere",
     [](drive::Driver& game, engine::Vec2 at) {
         drive::events().touchBegan(0, at);
         game.frame();
         drive::events().touchEnded(0, at);
         game.frame();
     }},
    {"a trip to the background",
     [](drive::Driver& game, engine::Vec2) {
         game.background();
         game.skip(30);
         game.foreground();
         game.frame();
     }},
};

inline constexpr const Disturbance& kBackKey = kDisturbances[0];

/// Whether the popup that holds what the path names has begun to close.
inline bool isLeavingPopupHolding(std::string_view path) {
    for (const engine::Node* node : drive::findShown(path)) {
        for (const engine::Node* up = node; up; up = up->getParent()) {
            if (const auto* popup = dynamic_cast<const Scenes::PopupNode*>(up)) return popup->isLeaving();
        }
    }
    return false;
}

/// Neither the overlay nor the one-button lock is left behind.
inline void expectNothingHeld(drive::Driver& game) {
    game.runUntil([] { return !Util::UtilScene::isLoadingAnim(); });
    game.wait(1);
    EXPECT_FALSE(Util::UtilScene::isLoadingAnim());
    EXPECT_FALSE(Util::UtilScene::getInstance()->isBtnHeld());
}

/// From the home, to the map with a team on its way to the first place.
inline void sendATeam(drive::Driver& game) {
    game.server().arrange("errand 3");
    game.goTo(SceneId::QUEST);
    game.tap("placeNode1/btnPlace");
    game.tap("listViewQuest/#2/btnSelect");
    game.tap("PopupQuestMemberCellNode2/btnSelect");
    game.tap("popupQuestMember/btnOk");
    game.tap("btnStart");
    game.tap("btnSkip");
    game.until("placeNode1/btnCat1");
}

/// From the atelier, to the warning before the cloak is strengthened with two pieces.
inline void toTheStrengtheningWarning(drive::Driver& game) {
    game.tap("btnPowerUp");
    game.tap("BaseSelect/thumb0");
    game.tap("itemDetail/btnCommit");
    game.tap("btnUseEquip");
    game.tap("thumb7");
    game.tap("thumb8");
    game.tap("btnSelect");
    game.tap("Confirm/btnCommit");
}

}  // namespace gaps
