#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "engine/services/UserDefault.h"
#include "framework/popup/PopupInitNaviNode.h"
#include "framework/popup/PopupWebLayer.h"

namespace Scenes {
namespace {

struct AtHome : testing::Test {
    drive::Driver game{{.player = drive::Player::Returning}};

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
    layer->getPopup()->closePopupByBackKey();

    game.tap("nodeWeb/=資金決済法にもとづく表示");
    EXPECT_EQ(game.openedUrls(), std::vector<std::string>{"https://www.example.com/sp/shikin/index.html"});
    game.back();
    game.wait(2);
    game.expectNo("nodeWeb");
    EXPECT_EQ(closings, 1);
}

TEST_F(AtHome, EveryGuideHasPagesAndTheArrowsFollowThem) {
    for (int type = 0; type <= static_cast<int>(NaviType::Quest); ++type) {
        const int pages = [&] {
            const RefPtr<PopupInitNaviNode> guide = openGuide(type);
            game.expectRequest("help/read", {{"help_id", std::to_string(type)}});
            game.wait(1);
            return guide->getModel()->maxPageCount;
        }();
        game.expect(pages == 1 ? "onePageNode" : "arrowR");
        game.expectNo("arrowL");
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
    const WeakRef<Node> guide = showGuideOnce(NaviType::Quest, makeRef<Node>());
    ASSERT_TRUE(guide);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("initNavi7", false));
    game.wait(1);
    EXPECT_FALSE(guide);
    EXPECT_FALSE(showGuideOnce(NaviType::Quest));
}

}  // namespace
}  // namespace Scenes
