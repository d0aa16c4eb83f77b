/*
 * Drives web popups and picture guides in a running game whose requests are answered by a local
 * server. The tests open a popup, let time pass so that it can open or its answer can arrive, and
 * then press, drag or go back as a player would. Several hold the popup by a weak reference,
 * because when it is freed is part of what they check.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "engine/services/UserDefault.h"
#include "framework/popup/PopupInitNaviNode.h"
#include "framework/popup/PopupWebLayer.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

struct AtHome : testing::Test {
    drive::Driver game{{.player = drive::Player::Returning}};

    // Takes a number so that a test can walk through the guide types. The answer to load comes
    // later, so callers wait before they look at pages.
    PopupInitNaviNode* openGuide(int type) {
        PopupInitNaviNode* guide = addToScene(PopupInitNaviNode::createNode());
        guide->load(static_cast<NaviType>(type));
        return guide;
    }
};

TEST_F(AtHome, AWebPopupKeepsItsPageWhenTheBackKeyComesTooEarly) {
    int closings = 0;
    PopupWebLayer* layer = UtilScene::showWebPopup(siteUrl("/web/legal.html"));
    layer->closeCallback = [&] { ++closings; };
    // Comes in the same frame as the opening and must be ignored: the link can still be pressed,
    // and closings ends at 1, from the later back key.
    layer->getPopup()->closePopupByBackKey();

    game.tap("nodeWeb/=資金決済法にもとづく表示");
    EXPECT_EQ(game.openedUrls(), std::vector<std::string>{"https://www.example.com/sp/shikin/index.html"});
    game.back();
    game.wait(2);
    game.expectNo("nodeWeb");
    EXPECT_EQ(closings, 1);
}

TEST_F(AtHome, AWebPopupShowsItsTitleAndDropsItsPageBeforeItCloses) {
    const WeakRef<PopupWebLayer> layer = addToScene(PopupWebLayer::createLayer());
    const std::string url = siteUrl("/web/legal.html");
    layer->setup(url, "利用規約");
    game.expect("txtTitle", "利用規約");
    game.expectNo("lblMessage");
    game.wait(0.1f);

    const Node* page = probe(layer, url);
    ASSERT_TRUE(page);
    // The page takes 0.95 of the window's width and 0.75 of its height, 1267.3 by 562.5.
    EXPECT_EQ(page->getContentSize(), (Size{1334 * 0.95f, 750 * 0.75f}));
    EXPECT_NEAR(page->getWorldBox().center().x, 667, 1);
    game.wait(1);
    game.shot("web-popup");
    // The page, its scroll bar with it, lies on the frame's cream, and the frame and its close button in the window.
    const auto holds = [](const Rect& outer, const Rect& inner, float border) {
        return inner.minX() >= outer.minX() + border && inner.maxX() <= outer.maxX() - border &&
               inner.minY() >= outer.minY() + border && inner.maxY() <= outer.maxY() - border;
    };
    constexpr float kFrameBorder = 16;
    const Rect window{{0, 0}, {1334, 750}};
    const Rect frame = probe(layer, "imgBk")->getWorldBox();
    EXPECT_TRUE(holds(frame, page->getWorldBox(), kFrameBorder));
    EXPECT_TRUE(holds(window, frame, 0));
    EXPECT_TRUE(holds(window, probe(layer, "btnClose")->getWorldBox(), 0));
    layer->getPopup()->closePopupByBackKey();
    // The page must go at once, while the layer itself may last up to half a second longer.
    EXPECT_FALSE(probe(layer, url));
    game.wait(0.5f);
    EXPECT_FALSE(layer);
}

TEST_F(AtHome, AMaintenanceAnswerRaisesAPageThatOnlyOkLeaves) {
    game.server().setMaintenance(true);
    UtilScene::getInstance()->replaceScene(SceneId::GACHA, true);
    game.expectRequest("maintenance/maintenance.html");
    game.wait(1.5f);
    // The back key must leave the page up; only OK leads to the title.
    game.back();
    game.wait(1.5f);
    game.expect("nodeWeb");
    game.shot("maintenance");
    game.tap("=OK");
    game.untilScene(SceneId::TITLE);
}

TEST_F(AtHome, AGuideWithoutPicturesTellsItsOwnerAndStaysEmpty) {
    int reports = 0;
    PopupInitNaviNode* guide = openGuide(0);
    guide->pressedCloseCallback = [&] { ++reports; };
    guide->getModel()->naviType = static_cast<NaviType>(99);  // Not sooner, or the server would refuse it.
    game.wait(1);
    EXPECT_EQ(reports, 1);
    game.expect("PopupInitNavi");
    game.expectNo("onePageNode");
    game.expectNo("multhPageNode");
}

TEST_F(AtHome, EveryGuideHasPagesAndTheArrowsFollowThem) {
    for (int type = 0; type <= static_cast<int>(NaviType::Quest); ++type) {
        // The strong reference keeps the guide alive until its page count is read, and is dropped
        // before the guide is closed below.
        const int pages = [&] {
            const RefPtr<PopupInitNaviNode> guide = openGuide(type);
            game.expectRequest("help/read", {{"help_id", std::to_string(type)}});
            game.wait(1);
            return guide->getModel()->maxPageCount;
        }();
        game.expect(pages == 1 ? "onePageNode" : "arrowR");
        game.expectNo("arrowL");
        // The first page is already showing, so three pages take two drags, after which the right
        // arrow must be gone.
        for (int page = 1; page < pages; ++page) {
            game.drag({1000, 400}, {300, 400});
            game.expect("arrowL");
            game.wait(1);
        }
        game.expectNo("arrowR");
        game.tap("PopupInitNavi/btnClose");
        game.expectNo("PopupInitNavi");
    }
}

TEST_F(AtHome, AGuideCountsAsReadOnlyOnceTheServerHasAnsweredEvenIfItHasGoneByThen) {
    UserDefault::getInstance()->setBoolForKey("initNavi7", false);
    // The holder is a temporary that dies at the end of this line, so the guide outlives its owner
    // while the answer is awaited.
    const WeakRef<Node> guide = showGuideOnce(NaviType::Quest, makeRef<Node>());
    ASSERT_TRUE(guide);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("initNavi7", false));
    game.wait(1);
    EXPECT_FALSE(guide);
    // Null here means the flag has been set, although the guide had gone.
    EXPECT_FALSE(showGuideOnce(NaviType::Quest));
}

}  // namespace
}  // namespace Scenes
