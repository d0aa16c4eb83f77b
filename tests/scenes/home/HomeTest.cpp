/*
 * Checks the home garden in two ways. A few cases call pure calculations directly, such as the
 * time of day and the grow balloon's percentage, while the others run a game through the driver
 * against a local server and look at the nodes on the scene. The scene tests first put data in
 * place, by arranging it on the server or setting it on the API singletons and the cat manager,
 * and then let the scene read it, so the arranging has to come before the scene change, login or
 * update that picks it up. The last test crosses each moment of opening an offer wall with each
 * way of disturbing it and expects the home to be usable afterwards.
 */
#include <gtest/gtest.h>

#include "desktop/InputTranslator.h"
#include "driver/Driver.h"
#include "engine/ui/ZoomScrollView.h"
#include "framework/Prelude.h"
#include "net/CatApi.h"
#include "net/HomeApi.h"
#include "scenes/StepGaps.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/GrowInfoLayer.h"
#include "scenes/home/HomeModel.h"
#include "server/LocalServer.h"

using namespace Scenes;
using DataBase::TimeType;

namespace {

// The amount grows with the day, 100 on day 1 and 300 on day 3, so a text that shows an amount
// also tells which day's reward was read.
ValueMap freeCoinsOn(int day) {
    return {{"day", day}, {"object_type", 1}, {"object_id", 10001}, {"object_num", 100 * day}};
}

// GoogleTest builds a new fixture for each test, so each one starts with its own driver and a
// returning player. The login bonus must be set before the scene change, because entering the home
// is what reads it.
struct Home : testing::Test {
    void enterWithBonus(int day, const ValueVector& rewards) {
        Network::HomeApi::getInstance()->setLoginBonus({{"day", day}, {"rewards", rewards}});
        game.goTo(SceneId::HOME);
    }

    drive::Driver game{{.player = drive::Player::Returning}};
};

}  // namespace

// Each pair of cases sits on the two sides of a change, which pins the boundary second to the
// later period: 5:59:59 is still night and 6:00:00 is already noon. Night runs across midnight,
// from 19:00:00 to 5:59:59.
TEST(TimeOfDay, ChangesAtSixSixteenAndNineteen) {
    const std::pair<const char*, TimeType> cases[] = {{"5:59:59", TimeType::Night},    {"6:00:00", TimeType::Noon},
                                                      {"15:59:59", TimeType::Noon},    {"16:00:00", TimeType::Evening},
                                                      {"18:59:59", TimeType::Evening}, {"19:00:00", TimeType::Night}};
    for (const auto& [clockTime, expected] : cases) {
        EXPECT_EQ(timeTypeAt(UtilTool::convertUnixTimehhmmss(clockTime)), expected) << clockTime;
    }
}

// With 900 of 3600 seconds remaining, 2700 have passed, which is 75 percent. More time remaining
// than the period has, 900 of 600, would come out negative and is held at 0. A period of zero
// can't be divided by, so there the sign of the remaining time decides between 0 and 100.
TEST(GrowBalloon, ShowsHowMuchOfThePeriodHasPassed) {
    const struct {
        int period, remaining, percent;
    } cases[] = {{3600, 900, 75}, {3600, 0, 100}, {600, 900, 0}, {0, 5, 0}, {0, -5, 100}};
    for (const auto& each : cases) {
        GrowInfoModel model;
        model.grow.period = each.period;
        model.remainingTime = each.remaining;
        EXPECT_EQ(model.getElapsedPercent(), each.percent) << each.remaining << " of " << each.period;
    }
}

TEST_F(Home, StandsTheGrowBalloonAtItsPointUnlessThatLiesOffTheWindow) {
    using enum GrowInfoView::BalloonTailPos;
    // The limits mirror each other. A balloon with its tail on the left may stand at x = 774 at
    // most and one with its tail on the right at 560 at least, and 774 + 560 = 1334, the window's
    // width. Likewise 562 + 188 = 750, its height. The first two points lie within the limits and
    // must come back unchanged.
    const struct {
        GrowInfoView::BalloonTailPos tail;
        Vec2 point, expected;
    } cases[] = {{LeftBottom, {736, 470}, {736, 470}},  {RightTop, {784, 362}, {784, 362}},
                 {LeftBottom, {1200, 470}, {774, 470}}, {RightBottom, {100, 300}, {560, 300}},
                 {LeftTop, {300, 700}, {300, 562}},     {RightBottom, {900, 20}, {900, 188}}};
    for (const auto& each : cases) {
        auto* balloon = GrowInfoLayer::createLayer();
        balloon->setup(1);
        balloon->setBallonPosition(each.tail, each.point);
        EXPECT_EQ(find(balloon, "imgBalloon")->getPosition(), each.expected) << each.point.x << " " << each.point.y;
    }
}

TEST_F(Home, PassesOverAStampCardWithoutARewardForToday) {
    // Three ways of having nothing for today: no rewards at all, day 0, which comes before the
    // first reward, and day 2 of a card that has only one.
    const std::pair<int, ValueVector> cases[] = {{1, {}}, {0, {freeCoinsOn(1)}}, {2, {freeCoinsOn(1)}}};
    for (const auto& [day, rewards] : cases) {
        enterWithBonus(day, rewards);
        game.expect("chkSetting");
        // Passing over the card must also empty the stored bonus, or it would still be waiting at
        // the next entry.
        EXPECT_TRUE(Network::HomeApi::getInstance()->getLoginBonus().empty());
    }
}

TEST_F(Home, ReadsTheStampCardInTheOrderOfItsDays) {
    // The rewards arrive as days 2, 3, 1. Read in the order of arrival, the first would give 200J
    // for today, whereas the text expected below has 100J today and 200J tomorrow.
    const ValueVector shuffled{freeCoinsOn(2), freeCoinsOn(3), freeCoinsOn(1)};
    enterWithBonus(1, shuffled);
    game.expect("txtCatMsg", "100Jをプレゼント！\n明日はじゃらし200J");
    game.expect("txtItemNum", "200J");

    enterWithBonus(3, shuffled);
    // The rows count from zero, so the stamp of day 3 is on loginBonusNode2. It is the last day,
    // so there is no reward of tomorrow to show and txtItemNum must be absent.
    game.expect("loginBonusNode2/imgStamp");
    game.expectNo("txtItemNum");
    game.wait(1);
    game.shot("stamp-card-last-day");
}

TEST_F(Home, OpensTheStampCardAtTodaysRow) {
    ValueVector rewards;
    for (int day = 1; day <= 10; ++day) rewards.emplace_back(freeCoinsOn(day));
    // One day near each end of a list of ten: day 2 needs little or no scrolling, and day 9 fails
    // if the list stays at its top.
    for (const int day : {2, 9}) {
        enterWithBonus(day, rewards);
        game.expect(fmt::format("loginBonusNode{}/imgStamp", day - 1));
        game.wait(1);
        const Rect view = find(&game.scene(), "listViewBonus")->getWorldBox();
        const Node* today = find(&game.scene(), fmt::format("loginBonusNode{}", day - 1));
        // The row's own origin and the middle of its stamp are both checked, so a row that is
        // mostly cut off by the edge of the list does not pass.
        EXPECT_TRUE(view.contains(today->convertToWorldSpace({}))) << day;
        EXPECT_TRUE(view.contains(find(today, "imgStamp")->getWorldBox().center())) << day;
        game.shot(fmt::format("stamp-card-day{}", day));
    }
}

TEST_F(Home, GivesEachOfTheCatsThatComeTogetherItsOwnSlot) {
    // The garden is emptied before the eight cats and their visits are arranged, so the only
    // visits are those that start together. The restart and login then make the game load this
    // state.
    game.server().arrange("empty-garden");
    for (int cat = 1; cat <= 8; ++cat) {
        game.server().arrange(fmt::format("cat {}", cat));
        game.server().arrange(fmt::format("visit {} 40", cat));
    }
    for (int field = 2; field <= 4; ++field) game.server().arrange(fmt::format("field {}", field));
    game.restart();
    game.login();
    game.wait(2);
    // The visits must not have begun yet. If some cats were already here, the test would no longer
    // show eight arrivals at the same moment.
    ASSERT_TRUE(CatManager::getInstance()->getCatInfoList().empty());
    game.skip(40);
    game.wait(3);
    for (int slot = 1; slot <= 8; ++slot) {
        // Exactly one child in each of the eight slots means that no two cats share a slot and
        // that none is left empty.
        EXPECT_EQ(find(&game.scene(), fmt::format("nodeHomeCat{}", slot))->getChildrenCount(), 1U) << slot;
    }
    game.shot("full-garden");
}

TEST_F(Home, ZoomsTheCatsTheFieldsAndTheFoodWithTheGarden) {
    constexpr Vec2 kCentre{667, 375};
    constexpr float kZoom = 2;
    game.expect("sSCatNode1");
    const char* names[] = {"nodeHomeCat1", "nodeHarvestField1", "nodeFeeding", "btnFeeding"};
    // The positions are taken before the pinch, as the expected ones are worked out from them.
    std::vector<Vec2> before;
    for (const char* name : names) before.push_back(find(&game.scene(), name)->convertToWorldSpace({}));
    desktop::pinch(kCentre, kZoom);
    game.wait(1);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // Zooming about a fixed centre multiplies each distance from it. At zoom 2 a node 100 to
        // the right of the centre, at x = 767, ends 200 to the right, at x = 867. A distance below
        // 2 is allowed for rounding.
        const Vec2 expected = kCentre + (before[i] - kCentre) * kZoom;
        EXPECT_LT(find(&game.scene(), names[i])->convertToWorldSpace({}).distance(expected), 2) << names[i];
    }
}

TEST_F(Home, KeepsTheGardenStillUnderADragThatStartsOnACat) {
    game.expect("sSCatNode1");
    const Vec2 cat = find(find(&game.scene(), "sSCatNode1"), "btnClick")->getWorldBox().center();
    // The pinch is centred on the cat, which keeps the cat under the same point, so the drag below
    // can start from the position measured before the zoom.
    desktop::pinch(cat, 2);
    game.wait(1);
    const auto* garden = find<ZoomScrollView>(&game.scene(), "scrollView");
    const Vec2 before = garden->getContentOffset();
    game.drag(cat, cat - Vec2{300, 0});
    EXPECT_EQ(garden->getContentOffset(), before);
}

TEST_F(Home, KeepsWhatACatAtTheEdgeSaysInView) {
    game.expect("sSCatNode1");
    Node* cat = find(&game.scene(), "sSCatNode1");
    // As near to the edges as a cat strolls.
    for (const float edge : {100.f, winSize().width - 100}) {
        // A cat still strolling would move away from the edge during the wait, so its actions are
        // stopped first.
        cat->stopAllActions();
        // The edge is in window coordinates but a node's position is relative to its parent, hence
        // the subtraction.
        cat->setPositionX(edge - cat->getParent()->getPositionX());
        CatManager::getInstance()->showBalloon(1, "おなかすいたー");
        game.wait(1);
        const Rect balloon = find(cat, "imgBalloon")->getWorldBox();
        EXPECT_GE(balloon.minX(), 0) << edge;
        EXPECT_LE(balloon.maxX(), winSize().width) << edge;
        for (const char* name : {"imgTail", "imgTail2"}) {
            const Node* tail = find(cat, name);
            // The balloon has two tails and only those shown are checked. Once the balloon has
            // been pushed inwards, its tail must still be within 160 of the cat it belongs to.
            if (tail->isShown()) {
                EXPECT_NEAR(tail->getWorldBox().center().x, edge, 160) << edge;
            }
        }
    }
}

TEST_F(Home, LetsCatsComeAfterAFailedReportOfAnAppearance) {
    game.server().arrange("visit 3 3");
    // The next answer for the appearance report is dropped, so the report of cat 3's arrival fails
    // and the error popup comes up.
    game.server().spoilNext("garden/character", "drop");
    game.goTo(SceneId::HOME);
    game.expect("txtTitle", UtilScene::kErrorTitle);
    // The flag has to be cleared on failure as well as on success. The cat that comes after the
    // second login shows that reports work again.
    EXPECT_FALSE(CatManager::getInstance()->getIsApi());
    game.tap("btnCenter");
    game.untilScene(SceneId::TITLE);
    game.login();
    game.expect("sSCatNode3");
}

TEST_F(Home, BringsACatBackForTheVisitThatFollowsItsStay) {
    game.expect("sSCatNode1");
    auto* api = Network::CatApi::getInstance();
    const auto end = static_cast<std::int64_t>(UtilTool::getTimestampSeconds() + 2);
    // Its stay ends in two seconds, and its next visit starts then.
    ValueVector visits;
    // The visits go into a new list because the loop is still reading the API's own.
    for (const Value& each : api->getAppear()) {
        ValueMap visit = each.asValueMap();
        if (visit.at("char_id").asInt64() == 1) {
            visit["end_at"] = end;
            ValueMap next = visit;
            next["start_at"] = end;
            next["end_at"] = end + 3600;
            // The following visit is put in front of the one that is ending, so the list is not
            // sorted by start time and the cat must come back all the same.
            visits.emplace_back(next);
        }
        visits.emplace_back(visit);
    }
    api->setAppear(visits);
    api->makeCatMessage(false);
    // The cats standing in the garden came from the old visits, so they are removed and the update
    // brings them in again from the changed list.
    CatManager::getInstance()->removeAllCat();
    CatManager::getInstance()->updateCat();
    // Four seconds go past the end of the first stay, two seconds from now, so the cat found
    // afterwards is there for its second visit.
    game.wait(4);
    game.expect("sSCatNode1");
}

TEST_F(Home, ShowsFoodThatLastsNoTimeAsGone) {
    game.expect("txtFoodTime", "29:");
    DataBase::MFood food = CatManager::getInstance()->getMFood();
    // Start and end are the same second, so the food is used up at the moment it is set. Setting
    // it must then hide the dish and reset the stored food to id 0.
    food.use_start_at = food.use_start_st = UtilTool::getTimestampSeconds();
    CatManager::getInstance()->setFood(food);
    game.expectNo("nodeFeeding");
    EXPECT_EQ(CatManager::getInstance()->getMFood().food_id, 0);
}

TEST_F(Home, ShowsTheGaugeAndBouncesTheFoodWhileItsUseEffectPlays) {
    game.expect("txtFoodTime", "29:");
    Network::CatApi::getInstance()->setUseFood(true);
    // The same food is set again, so the flag alone causes the effect. setFood also uses the flag
    // up, which keeps a later call from playing the effect again.
    CatManager::getInstance()->setFood(CatManager::getInstance()->getMFood());
    EXPECT_FALSE(Network::CatApi::getInstance()->getUseFood());
    EXPECT_TRUE(find(&game.scene(), "imgGage")->isVisible());
    Node* dish = find(&game.scene(), "homeFood");
    ASSERT_NE(dish, nullptr);
    EXPECT_GT(dish->getNumberOfRunningActions(), 0U);
}

namespace {

bool isOfferWallShown() { return !drive::findShown("PhoneOfferwall").empty(); }

}  // namespace

// The overlay covers the messages from the tap on the advertisement until the offer wall shows, and the wall covers
// them after that; however the wall is left, the overlay is gone and the home takes touches.
TEST(MessageOfferWall, EndsEveryWayWithTheOverlayGoneAndTheHomeTakingTouches) {
    // The wall can already be there while the overlay is still up, so the second gap also asks for
    // the overlay to be gone. That keeps the two gaps from overlapping.
    const std::pair<const char*, bool (*)()> gaps[] = {
        {"before the wall shows", [] { return UtilScene::isLoadingAnim(); }},
        {"while the wall shows", [] { return isOfferWallShown() && !UtilScene::isLoadingAnim(); }},
    };
    const std::pair<const char*, void (*)(drive::Driver&, Vec2 end)> disturbances[] = {
        {"the back key", [](drive::Driver& game, Vec2) { game.back(); }},
        {"a tap on the list's end button", [](drive::Driver& game, Vec2 at) { game.tap(at); }},
        {"a trip to the background",
         [](drive::Driver& game, Vec2) {
             game.background();
             game.skip(60);
             game.foreground();
         }},
        {"the list leaving",
         [](drive::Driver& game, Vec2) { game.until("popupCatMsg")->getParent()->removeFromParent(); }},
    };
    for (const auto& [gap, isIn] : gaps) {
        for (const auto& [disturbance, disturb] : disturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance, gap), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                game.tap("btnCatMsg");
                // The point is taken while the button can still be reached. Later the overlay or
                // the wall covers it, and the disturbance taps the bare position as a player
                // would.
                const Vec2 end = *drive::aimAt("btnEnd").point;
                gaps::tapAndGoOn(game, "btnAd");
                if (!game.runUntil(isIn)) throw std::runtime_error("the gap never comes");
                disturb(game, end);

                game.runUntil([] { return !UtilScene::isLoadingAnim(); });
                // What is left on the screen depends on the disturbance: the wall may be up or
                // already closed, and the list may have gone. Each is therefore closed only if it
                // is shown.
                if (isOfferWallShown()) game.tap("PhoneOfferwall/btnCancel");
                gaps::expectNothingHeld(game);
                if (!drive::findShown("btnEnd").empty()) game.tap("btnEnd");
                game.runUntil([] { return !UtilScene::isPopupNode(); });
                // Opening the shop from a home button proves that touches get through, which the
                // absence of popups alone would not.
                game.tap("btnBuyMoney");
                game.expect("PopupShopView");
            });
        }
    }
}
