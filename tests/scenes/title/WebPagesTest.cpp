#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "framework/Prelude.h"
#include "framework/popup/WebNode.h"
#include "scenes/StepGaps.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

using Common::WebView::WebNode;

/// Touches the middle of a widget, whatever lies over it.
void tapThrough(drive::Driver& game, std::string_view path) {
    const std::vector<Node*> shown = drive::findShown(path);
    if (shown.empty()) throw std::runtime_error(fmt::format("{} is not shown", path));
    game.tap(shown.front()->getWorldBox().center());
}

template <class Kind>
void collect(Node* node, std::vector<Kind*>& found) {
    if (auto* match = dynamic_cast<Kind*>(node)) found.push_back(match);
    for (Node* child : node->getChildren()) collect(child, found);
}

template <class Kind>
std::vector<Kind*> every(drive::Driver& game) {
    std::vector<Kind*> found;
    collect(&game.scene(), found);
    return found;
}

bool isLoadingAPage(drive::Driver& game) { return std::ranges::any_of(every<WebNode>(game), &WebNode::getLoading); }

bool showsAPage(drive::Driver& game) { return !every<WebNode>(game).empty(); }

void openFromTheMenu(drive::Driver& game) {
    game.tap("btnAnimation");
    game.tap("btnMenu");
}

/// Opens the page again and closes it, which only a screen that takes touches allows.
void openAndClose(drive::Driver& game, std::string_view entry) {
    game.tap(entry);
    if (!game.runUntil([&] { return showsAPage(game) && !isLoadingAPage(game); })) {
        throw std::runtime_error("the page does not open again");
    }
    game.tap("btnClose");
    if (!game.runUntil([&] { return !showsAPage(game); })) throw std::runtime_error("the page does not close");
}

struct WebOpener {
    const char* name;
    drive::Options options;
    /// Goes to the screen, up to the tap that asks for the page.
    void (*reach)(drive::Driver&);
    /// The address that answers with the page, without the host; "{user}" stands for the player's id.
    const char* page;
    /// Asks for the page, without the driver's rest; nothing when the screen opens it by itself.
    const char* entry;
    /// A button under the page, which must not take a touch while the page is up.
    const char* under;
    /// Leaves the page.
    const char* leave;
    /// What the screen does once the page has gone, and a tap that it must take.
    void (*afterwards)(drive::Driver&, const WebOpener&);
};

void PrintTo(const WebOpener& opener, std::ostream* out) { *out << opener.name; }

void openItAgain(drive::Driver& game, const WebOpener& opener) { openAndClose(game, opener.entry); }

void policyAgain(drive::Driver& game, const WebOpener& opener) {
    // The back key closes the popup that holds the page, and with it the page.
    if (drive::findShown("privacyNode").empty()) game.tap("btnStart");
    openAndClose(game, opener.entry);
}

const drive::Options kAtHome{.player = drive::Player::Returning};
const drive::Options kAtTitle{.player = drive::Player::Returning, .stayOnTitle = true};
const drive::Options kNewPlayer{.player = drive::Player::New};
const drive::Options kDownloading{.player = drive::Player::Returning, .download = true, .stayOnTitle = true};

const WebOpener kOpeners[] = {
    {"HomesOwnNews", kAtHome,
     [](drive::Driver&) {
         drive::forgetNews();
         UtilScene::getInstance()->replaceScene(SceneId::HOME, true, true);
     },
     "web/news.html", nullptr, "btnMission", "btnClose",
     [](drive::Driver& game, const WebOpener&) {
         // The home goes on with the popups of its arrival, and then lets the cats in.
         if (!game.runUntil([&] { return !game.scene().isScheduled("dispCat"); })) {
             throw std::runtime_error("the home does not go on after its news");
         }
         game.tap("btnAnimation");
         game.expect("btnMenu");
     }},
    {"MenusNews", kAtHome, openFromTheMenu, "web/news.html", "MainMenuLayer/btnInfo", "btnMission", "btnClose",
     openItAgain},
    {"MenusHelp", kAtHome, openFromTheMenu, "web/help.html", "MainMenuLayer/btnHelp", "btnMission", "btnClose",
     openItAgain},
    {"MenusSupport", kAtHome, openFromTheMenu, "contact/inquiry/{user}", "MainMenuLayer/btnSupport", "btnMission",
     "btnClose", openItAgain},
    {"MenusLegalNotice", kAtHome, openFromTheMenu, "web/legal.html", "MainMenuLayer/btnLow", "btnMission", "btnClose",
     openItAgain},
    {"MenusSerialCode", kAtHome, openFromTheMenu, "serialcode/top/{user}", "MainMenuLayer/btnCampaign", "btnMission",
     "btnClose", openItAgain},
    {"MaintenancePage", kAtHome,
     [](drive::Driver& game) {
         game.server().setMaintenance(true);
         UtilScene::getInstance()->replaceScene(SceneId::GACHA, true);
     },
     "maintenance/maintenance.html", nullptr, "btnHome", "=OK",
     [](drive::Driver& game, const WebOpener&) {
         game.untilScene(SceneId::TITLE);
         game.server().setMaintenance(false);
         openAndClose(game, "btnSupport");
     }},
    {"TitlesSupport", kAtTitle, [](drive::Driver& game) { game.until("btnSupport"); }, "contact/inquiry/{user}",
     "btnSupport", "btnTakeover", "btnClose",
     [](drive::Driver& game, const WebOpener& opener) {
         // The title plays its movie again after a while.
         EXPECT_TRUE(game.scene().isScheduled("openingMvTimer"));
         openItAgain(game, opener);
     }},
    {"Terms", kNewPlayer,
     [](drive::Driver& game) {
         game.tap("btnStart");
         game.until("btnRule");
     },
     "web/terms.html", "btnRule", "privacyNode/btnStart", "btnClose", policyAgain},
    {"PrivacyPolicy", kNewPlayer,
     [](drive::Driver& game) {
         game.tap("btnStart");
         game.until("btnPrivacy");
     },
     "web/privacy.html", "btnPrivacy", "privacyNode/btnStart", "btnClose", policyAgain},
    {"DownloadsNews", kDownloading,
     [](drive::Driver& game) {
         game.tap("btnStart");
         game.untilScene(SceneId::DOWNLOAD);
     },
     "web/news.html", "btnInfo", "btnInfo", "btnClose",
     [](drive::Driver& game, const WebOpener&) { game.untilScene(SceneId::HOME); }},
};

struct Disturbance {
    const char* name;
    void (*disturb)(drive::Driver&, const WebOpener&);
};

const Disturbance kDisturbances[] = {
    {"the back key", [](drive::Driver& game, const WebOpener&) { game.back(); }},
    {"a tap elsewhere",
     [](drive::Driver& game, const WebOpener& opener) {
         const std::size_t popups = every<PopupNode>(game).size();
         tapThrough(game, opener.under);
         game.wait(1);
         EXPECT_EQ(every<PopupNode>(game).size(), popups) << opener.under << " took the tap";
     }},
    {"a trip to the background",
     [](drive::Driver& game, const WebOpener&) {
         game.background();
         game.skip(60);
         game.foreground();
     }},
};

std::string addressOf(const WebOpener& opener) {
    return fmt::format(fmt::runtime(opener.page), fmt::arg("user", UserData::getInstance()->getUserId()));
}

/// Opens the page, with its answer spoiled so unless `how` is null, disturbs it as it opens and loads, and leaves it.
/// A page comes in the frame after it was asked for.
void disturbALoad(const WebOpener& opener, const char* how, const Disturbance& disturbance) {
    drive::Driver game{opener.options};
    const auto spoil = [&] {
        if (how) game.server().spoilNext(addressOf(opener), how);
    };
    // A page that the screen asks for by itself is spoiled before the screen comes.
    if (!opener.entry) spoil();
    opener.reach(game);
    if (opener.entry) {
        spoil();
        gaps::tapAndGoOn(game, opener.entry);
    }
    if (!game.runUntil([&] { return isLoadingAPage(game); })) throw std::runtime_error("no page is loading");
    disturbance.disturb(game, opener);

    game.runUntil([&] { return !isLoadingAPage(game); });
    game.wait(1);
    EXPECT_FALSE(UtilScene::isLoadingAnim());
    EXPECT_FALSE(UtilScene::getInstance()->isBtnHeld());
    if (showsAPage(game)) game.tap(opener.leave);
    if (!game.runUntil([&] { return !showsAPage(game); })) throw std::runtime_error("the page stays");
    game.wait(1);
    EXPECT_FALSE(UtilScene::isLoadingAnim());
    EXPECT_FALSE(UtilScene::getInstance()->isBtnHeld());
    opener.afterwards(game, opener);
}

class WebPage : public testing::TestWithParam<WebOpener> {};

// No web page holds the overlay or the button lock while it loads, and whatever comes while it opens and loads, or
// when it fails to load, the page can be left and the screen under it goes on and takes touches.
TEST_P(WebPage, CanBeLeftWhateverComesWhileItLoads) {
    for (const char* how : {static_cast<const char*>(nullptr), "drop"}) {
        for (const Disturbance& disturbance : kDisturbances) {
            gaps::runCase(fmt::format("{}, {}", how ? "a failing page" : "a page", disturbance.name),
                          [&] { disturbALoad(GetParam(), how, disturbance); });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Openers, WebPage, testing::ValuesIn(kOpeners),
                         [](const testing::TestParamInfo<WebOpener>& info) { return info.param.name; });

}  // namespace
}  // namespace Scenes
