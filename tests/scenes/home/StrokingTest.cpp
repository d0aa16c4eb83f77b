#include "scenes/home/Stroking.h"

#include <gtest/gtest.h>

#include "audio/wyn/AudioEngine.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "net/StoryApi.h"
#include "platform/TapjoyInterface.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/PopupCatNode.h"
#include "server/LocalServer.h"

using namespace Scenes;

namespace {

struct CatPopup : testing::Test {
    void open(Id cat) {
        game.tap(fmt::format("sSCatNode{}/btnClick", cat));
        game.wait(1);
    }

    void stroke() {
        game.rub("imgBgMohumohu");
        game.expectNo("btnShield");
    }

    drive::Driver game{{.player = drive::Player::Returning}};
};

}  // namespace

TEST(HeartStock, CountsHeartsAndTheTimeToTheNext) {
    const struct {
        std::int64_t untilFull;
        int hearts, countdown;
    } cases[] = {{1, 4, 1},      {1800, 4, 1800}, {1801, 3, 1}, {3600, 3, 1800},
                 {4000, 2, 400}, {9000, 0, 1800}, {9030, 0, 30}};
    const HeartStock stock{.most = 5, .secondsEach = 1800};
    for (const auto& each : cases) {
        EXPECT_EQ(stock.getStrokeNum(each.untilFull), each.hearts) << each.untilFull;
        EXPECT_EQ(stock.getCountdown(each.untilFull), each.countdown) << each.untilFull;
    }
    EXPECT_EQ((HeartStock{.most = 5, .secondsEach = 0}.getStrokeNum(10)), 5);

    // Hearts that come quicker than every half hour.
    const HeartStock quick{.most = 5, .secondsEach = 600};
    for (const auto& [untilFull, countdown] : {std::pair{2500, 100}, {600, 600}, {601, 1}, {1300, 100}, {2999, 599}}) {
        EXPECT_EQ(quick.getCountdown(untilFull), countdown) << untilFull;
    }
}

TEST(PurrGauge, NeverPassesFull) {
    EXPECT_FLOAT_EQ(purrPercent(15, 60), 25);
    EXPECT_EQ(purrPercent(35, 30), kFullGauge);
    EXPECT_EQ(purrPercent(0, 0), kFullGauge);
}

TEST(StrokeGesture, TakesTwoLongRunsEachWay) {
    const std::pair<std::vector<float>, int> cases[] = {
        {{101, -101, 101, -101}, 1}, {{60, 0, 60, -101, 101, -60, -60}, 1},  {{100, -100, 100, -100, 100, -100}, 0},
        {{101, 101, 101, -101}, 0},  {{101, -101, 101, -101, 101, -101}, 1},
    };
    for (const auto& [moves, expected] : cases) {
        StrokeGesture gesture;
        int strokes = 0;
        for (const float dx : moves) strokes += gesture.move(dx);
        EXPECT_EQ(strokes, expected) << testing::PrintToString(moves);
    }
}

TEST_F(CatPopup, ShowsADishOnlyForFoodThatIsOut) {
    for (const Id foodId : {-1, 0, 1}) {
        DataBase::MFood food;
        food.food_id = foodId;
        CatManager::getInstance()->setMFood(food);
        EXPECT_EQ(find(PopupCatNode::createNode(), "nodeCatFood")->getChildrenCount(), foodId > 0 ? 1u : 0u) << foodId;
    }
}

TEST_F(CatPopup, FreeStrokesSpendNoHeartAndLeadIntoAShortStory) {
    open(4);
    const auto leftHome = [] { return UtilScene::getInstance()->getNowSceneId() == SceneId::STORY; };
    for (int strokes = 0; strokes < 60 && !leftHome(); ++strokes) stroke();
    ASSERT_TRUE(leftHome());
    EXPECT_EQ(Network::StoryApi::getInstance()->getStoryId(), 411);
    EXPECT_THROW(game.expectRequest("stroke"), std::runtime_error);
}

TEST_F(CatPopup, FollowsTheTimeOfDay) {
    game.server().arrange("visit 1 0 30000");
    game.goTo(SceneId::HOME);
    open(1);
    game.skip(7 * 3600);
    game.wait(2);
    game.shot("stroke-night");
    EXPECT_TRUE(find<ImageView>(&game.scene(), "imgBgMohumohu")->getTexturePath().ends_with("bg_mofumofu_1_3.png"));
}

TEST_F(CatPopup, AnAbandonedVideoGivesTheMusicBackAndNoHeart) {
    const auto volume = [] {
        const std::string file = Sound::SoundManager::getInstance()->getCurrentBGM() + ".ogg";
        return wyn::AudioEngine::getInstance()->getMusicStream(file, false)->getVolume();
    };
    open(1);
    stroke();
    const float before = volume();
    ASSERT_GT(before, 0);
    for (const char* path : {"btnHeart", "btnLeftVideo", "=はい"}) game.tap(path);
    game.until("PhoneVideo");
    game.wait(0.2f);
    EXPECT_EQ(volume(), 0);

    game.tap("PhoneVideo/btnCancel");
    game.wait(4);
    EXPECT_EQ(volume(), before);
    EXPECT_FALSE(TapjoyInterface::getInstance()->videoCompleteCallback);
    game.expect("txtHeartNum", "×4");
}
