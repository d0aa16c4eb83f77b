/*
 * Checks the stroking of a cat, from its arithmetic up to the whole popup. The heart stock, the
 * purr gauge and the gesture are tested as plain values without a game, and the popup tests drive
 * a running game through the driver and a local server. The last part asks for a heart by video,
 * interrupts the flow at one of four moments in one of four ways, and follows it to its end. Its
 * tables are tied together by position: the outcomes of a disturbance are listed in the order of
 * the moments.
 */
#include "scenes/home/Stroking.h"

#include <gtest/gtest.h>

#include "audio/wyn/AudioEngine.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "net/CatApi.h"
#include "net/HttpRequestCommon.h"
#include "net/StoryApi.h"
#include "platform/TapjoyInterface.h"
#include "scenes/StepGaps.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/PopupCatNode.h"
#include "server/LocalServer.h"

using namespace Scenes;

namespace {

// Strokes are taken only while no shield lies over the cat, so stroke() waits for the shield to go
// before it returns and can be called again at once. Call open() first, since the image it rubs is
// in the popup.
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
    // Each missing heart costs 1800 seconds, and a part of that counts as a whole heart missing.
    // 4000 seconds until full means three are missing, so 2 of 5 are left, and the next comes
    // after 4000 - 3600 = 400. At 9030 six would be missing, more than the stock holds, so the
    // hearts stay at 0.
    const struct {
        std::int64_t untilFull;
        int hearts, countdown;
    } cases[] = {{1, 4, 1},      {1800, 4, 1800}, {1801, 3, 1}, {3600, 3, 1800},
                 {4000, 2, 400}, {9000, 0, 1800}, {9030, 0, 30}};
    // A whole multiple gives a full countdown, not zero: at 3600 seconds the next heart is 1800
    // away.
    const HeartStock stock{.most = 5, .secondsEach = 1800};
    for (const auto& each : cases) {
        EXPECT_EQ(stock.getStrokeNum(each.untilFull), each.hearts) << each.untilFull;
        EXPECT_EQ(stock.getCountdown(each.untilFull), each.countdown) << each.untilFull;
    }
    // Without a time for each heart there is nothing to divide by, and the stock counts as full.
    EXPECT_EQ((HeartStock{.most = 5, .secondsEach = 0}.getStrokeNum(10)), 5);

    // Hearts that come quicker than every half hour.
    const HeartStock quick{.most = 5, .secondsEach = 600};
    // The countdown must follow secondsEach: 2500 leaves 100 after four spans of 600, where spans
    // of 1800 would leave 700.
    for (const auto& [untilFull, countdown] : {std::pair{2500, 100}, {600, 600}, {601, 1}, {1300, 100}, {2999, 599}}) {
        EXPECT_EQ(quick.getCountdown(untilFull), countdown) << untilFull;
    }
}

TEST(PurrGauge, NeverPassesFull) {
    EXPECT_FLOAT_EQ(purrPercent(15, 60), 25);
    EXPECT_EQ(purrPercent(35, 30), kFullGauge);
    // A gauge that needs nothing is full, which also avoids dividing zero by zero.
    EXPECT_EQ(purrPercent(0, 0), kFullGauge);
}

TEST(StrokeGesture, TakesTwoLongRunsEachWay) {
    // A run is the sum of moves in one direction and must be longer than 100; exactly 100 does not
    // count. In the second case 60, 0 and 60 make one run of 120, so a zero does not break it.
    // Three moves of 101 to the right are still one run. After a stroke the count starts over, so
    // six runs make one stroke and not two.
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
        // The food is set before the popup node is created, because the node builds its dish from
        // the food it finds then.
        CatManager::getInstance()->setMFood(food);
        EXPECT_EQ(find(PopupCatNode::createNode(), "nodeCatFood")->getChildrenCount(), foodId > 0 ? 1u : 0u) << foodId;
    }
}

TEST_F(CatPopup, FreeStrokesSpendNoHeartAndLeadIntoAShortStory) {
    open(4);
    const auto leftHome = [] { return UtilScene::getInstance()->getNowSceneId() == SceneId::STORY; };
    // The limit of 60 ends the loop if the story never comes, and the assertion after it then
    // reports the failure.
    for (int strokes = 0; strokes < 60 && !leftHome(); ++strokes) stroke();
    ASSERT_TRUE(leftHome());
    EXPECT_EQ(Network::StoryApi::getInstance()->getStoryId(), 411);
    // expectRequest throws when no such request was sent, so the throw is what shows that the free
    // strokes never reached the server as "stroke".
    EXPECT_THROW(game.expectRequest("stroke"), std::runtime_error);
}

TEST_F(CatPopup, FollowsTheTimeOfDay) {
    game.server().arrange("visit 1 0 30000");
    game.goTo(SceneId::HOME);
    open(1);
    // Seven hours take any start from 12:00 on past 19:00, when night begins. They are 25200
    // seconds, below the 30000 arranged for the visit, and the popup stays open throughout.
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
    // If the music were silent from the start, the comparisons below would hold without the video
    // having changed anything.
    ASSERT_GT(before, 0);
    for (const char* path : {"btnHeart", "btnLeftVideo", "=はい"}) game.tap(path);
    game.until("PhoneVideo");
    game.wait(0.2f);
    EXPECT_EQ(volume(), 0);

    game.tap("PhoneVideo/btnCancel");
    game.wait(4);
    EXPECT_EQ(volume(), before);
    // A callback left behind could still hand out a heart for a video that was given up.
    EXPECT_FALSE(TapjoyInterface::getInstance()->videoCompleteCallback);
    // The one stroke took the stock from 5 to 4, and the abandoned video must not bring it back to
    // 5.
    game.expect("txtHeartNum", "×4");
}

namespace {

float musicVolume() {
    const std::string file = Sound::SoundManager::getInstance()->getCurrentBGM() + ".ogg";
    return wyn::AudioEngine::getInstance()->getMusicStream(file, false)->getVolume();
}

bool isShown(std::string_view path) { return !drive::findShown(path).empty(); }

constexpr const char* kVideoNotice = "=もふもふ回数を追加しました。";

struct VideoGap {
    const char* name;
    bool (*isIn)();
};

// The same disturbance can end differently depending on when it comes, so it carries one outcome
// for each gap.
struct VideoDisturbance {
    enum class Outcome { Watched, Abandoned, PopupGone };

    const char* name;
    void (*disturb)(drive::Driver&, engine::Vec2 closeButton);
    /// In each of the gaps of the table below.
    std::array<Outcome, 4> outcomes;
};

/// Asks for a heart by video, disturbs the flow in a gap, and sees the flow through.
void disturbAVideo(const VideoGap& gap, const VideoDisturbance& disturbance, VideoDisturbance::Outcome outcome) {
    using enum VideoDisturbance::Outcome;
    drive::Driver game{{.player = drive::Player::Returning}};
    game.tap("sSCatNode1/btnClick");
    // One heart is spent first, so that the heart from the video has room and shows as a change
    // from ×4 to ×5.
    game.rub("imgBgMohumohu");
    game.expectNo("btnShield");
    const float volume = musicVolume();
    // Taken before the overlay and the video cover the button, because the disturbance taps this
    // position while they may be up.
    const engine::Vec2 closeButton = *drive::aimAt("PopupCatView/btnClose").point;
    game.tap("btnHeart");
    game.tap("btnLeftVideo");
    gaps::tapAndGoOn(game, "=はい");

    if (!game.runUntil(gap.isIn)) throw std::runtime_error("the gap never comes");
    // From the tap to the answer the video or the overlay takes every touch and the back key.
    const bool wasAnswered = isShown(kVideoNotice);
    EXPECT_TRUE(wasAnswered || UtilScene::isLoadingAnim() || isShown("PhoneVideo"));
    disturbance.disturb(game, closeButton);

    // The overlay and the video can both be gone while the server's answer is still on its way, so
    // the pending request has to be checked too.
    const auto isOver = [] {
        return !UtilScene::isLoadingAnim() && !isShown("PhoneVideo") &&
               !Network::HttpRequestCommon::getInstance()->isWaitingFor(Network::CatApi::getInstance());
    };
    if (!game.runUntil(isOver)) throw std::runtime_error("the video never ends");
    game.wait(1);
    EXPECT_FALSE(UtilScene::isLoadingAnim());
    EXPECT_FALSE(UtilScene::getInstance()->isBtnHeld());
    EXPECT_EQ(musicVolume(), volume);
    EXPECT_FALSE(TapjoyInterface::getInstance()->contentShowCallback);
    EXPECT_FALSE(TapjoyInterface::getInstance()->videoCompleteCallback);

    const auto requests = game.server().requests();
    const bool asked =
        std::ranges::any_of(requests, [](const auto& request) { return request.endpoint == "stroke/video"; });
    switch (outcome) {
        case Watched:
            EXPECT_TRUE(asked);
            if (!wasAnswered) game.expect(kVideoNotice);
            game.expect("PopupCatView/txtHeartNum", "×5");
            break;
        case Abandoned: EXPECT_FALSE(asked); break;
        // Whether the heart was asked for depends on the gap in which the popup left, so nothing
        // is claimed about the request here.
        case PopupGone: EXPECT_FALSE(isShown("PopupCatView")); break;
    }
    // The home takes touches again.
    if (isShown("=OK")) game.tap("=OK");
    if (isShown("PopupCatView")) game.tap("PopupCatView/btnClose");
    game.runUntil([] { return !UtilScene::isPopupNode(); });
    // The messages opening from a home button show that no cover or button lock remains.
    game.tap("btnCatMsg");
    game.expect("popupCatMsg");
}

}  // namespace

// From the tap on "はい" to the answer of "stroke/video", the overlay or the video covers the popup, and a popup that
// leaves in any gap takes nothing with it: the music, the overlay and the button lock are back as they were.
TEST(CatPopupVideo, EndsEveryWayWithTheMusicBackAndTheHomeTakingTouches) {
    using enum VideoDisturbance::Outcome;
    // The show callback separates the first two moments: it is set while the video is awaited and
    // empty once the video plays. Each condition looks only at the present state, so the flow can
    // be run until it holds.
    const VideoGap moments[] = {
        {"before the video shows", [] { return bool(TapjoyInterface::getInstance()->contentShowCallback); }},
        {"while the video plays",
         [] { return isShown("PhoneVideo") && !TapjoyInterface::getInstance()->contentShowCallback; }},
        {"between the video's end and its answer",
         [] { return Network::HttpRequestCommon::getInstance()->isWaitingFor(Network::CatApi::getInstance()); }},
        {"after the answer", [] { return isShown(kVideoNotice); }},
    };
    const VideoDisturbance disturbances[] = {
        // The back key abandons a video that plays.
        {"the back key",
         [](drive::Driver& game, engine::Vec2) { game.back(); },
         {Watched, Abandoned, Watched, Watched}},
        {"a tap on the popup's close button",
         [](drive::Driver& game, engine::Vec2 at) { game.tap(at); },
         {Watched, Watched, Watched, Watched}},
        {"a trip to the background",
         [](drive::Driver& game, engine::Vec2) {
             game.background();
             game.skip(60);
             game.foreground();
         },
         {Watched, Watched, Watched, Watched}},
        {"the popup leaving",
         [](drive::Driver& game, engine::Vec2) { game.until("popupCatNode")->removeFromParent(); },
         {PopupGone, PopupGone, PopupGone, PopupGone}},
    };
    for (std::size_t index = 0; index < std::size(moments); ++index) {
        for (const VideoDisturbance& disturbance : disturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moments[index].name),
                          [&] { disturbAVideo(moments[index], disturbance, disturbance.outcomes[index]); });
        }
    }
}
