/*
 * Plays the gacha through its real screens: the pages, the draw with its show and result, the shop
 * that tops up coins, and the tutorial's draw. The fixture's tests start on the first page and tap
 * through draws or swap the shared gacha and reward lists that the screens work from. The odds are
 * compared with the server's weights and with a thousand real draws. The GachaDraw tests cross a
 * table of moments with the disturbances: a case starts its own driver, leads to the moment, waits
 * until it has come, disturbs it and plays on to see that nothing is stuck.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Pupil.h"
#include "engine/services/UserDefault.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupNode.h"
#include "framework/widgets/ItemThumbNode.h"
#include "net/GachaPlayApi.h"
#include "platform/ShopManager.h"
#include "scenes/StepGaps.h"
#include "scenes/gacha/GachaScene.h"
#include "scenes/gacha/PopupProbabilityNode.h"
#include "scenes/tutorial/TutorialTalkNode.h"
#include "server/LocalServer.h"
#include "server/Masters.h"

namespace Scenes {
namespace {

using Network::GachaListApi;
using Network::GachaPlayApi;

class Gacha : public testing::Test {
protected:
    // The driver is a member with an initializer, so it is already running when this body uses it.
    // Waiting for the first page lets the tests tap its buttons at once.
    Gacha() {
        game.goTo(SceneId::GACHA);
        game.until("gachaDetail0");
    }

    // Returns as soon as the show is on the screen, so the caller decides whether to skip it.
    void startDraw(const std::string& button) {
        game.tap("gachaDetail0/" + button + "/btn");
        game.tap("=はい");
        game.until("ssGachaNode");
    }

    drive::Driver game{{.player = drive::Player::Returning}};
};

TEST_F(Gacha, RefusesAnEndedGachaAndWorksAgainOnceRebuilt) {
    ValueVector list = GachaModel::getGachaList();
    ValueMap ended = list.front().asValueMap();
    // A period from 1 to 2 is long over. The list is replaced behind a page that is already on
    // show, so it is the tap on its button that has to find the gacha ended.
    ended["start_at"] = 1;
    ended["end_at"] = 2;
    list.front() = ended;
    GachaListApi::getInstance()->setGachaList(list);

    game.tap("gachaDetail0/nodeCommit1/btn");
    game.expect("txtContents", "このフクビキは既に終了しています。");
    game.tap("=OK");
    game.wait(3);
    // A draw from the same button must now go through, so the ended entry put in above may not
    // outlive the message.
    startDraw("nodeCommit1");
}

TEST_F(Gacha, EachVisitStartsAtTheFirstPage) {
    GachaListApi::getInstance()->setLastPlayGacha(1, Network::GachaPayment::kFreeCoin, 1, 300);
    game.tap("btnHome");
    game.untilScene(SceneId::HOME);
    game.goTo(SceneId::GACHA);
    // A right arrow without a left one means the first page. The draw recorded above must not make
    // the next visit open anywhere else.
    game.expect("arrowR");
    game.expectNo("arrowL");
}

TEST_F(Gacha, TheShowEndsEvenWithoutAPrizeToReveal) {
    // An empty list, and rarities 0 and 6, which lie just outside the 3 to 5 that the odds popup
    // lists. The rewards are put in by hand and the show is started on the view, in place of a tap
    // on a draw button.
    for (const ValueVector& rewards :
         {ValueVector{}, {Value(ValueMap{{"rarity", 0}})}, {Value(ValueMap{{"rarity", 6}})}}) {
        GachaPlayApi::getInstance()->setRewardList(rewards);
        GachaListApi::getInstance()->setLastPlayGacha(2, Network::GachaPayment::kTollCoin, 1, 30);
        dynamic_cast<GachaScene&>(game.scene()).getView()->playGacha();
        game.wait(4);
        game.tap("btnFilter");
        game.tap("PopupResultNode/btnOk");
        game.expectNo("PopupResultNode");
    }
}

TEST_F(Gacha, ShowsTheBestPrizeFirstAndMarksOnlyWhatIsNew) {
    // The player has one of everything, so the device forgets all but the hats.
    std::set<Id> owned;
    // Taken before anything is deleted, because the count at the end is measured against it.
    const auto before = DataBase::TEquipDao::getInstance()->selectAll();
    for (const auto& piece : before) {
        if (DataBase::MEquipDao::getInstance()->selectById(piece.equip_id).type == DataBase::EquipType::Head) {
            owned.insert(piece.equip_id);
        } else {
            DataBase::TEquipDao::getInstance()->deleteEntity(piece);
        }
    }
    startDraw("nodeCommit2");
    game.tap("btnSkip");

    std::int64_t best = 0;
    for (int number = 1; number <= 10; ++number) {
        const Node* card = game.until(fmt::format("thumbNode{}", number));
        const auto* thumb = dynamic_cast<ItemThumbNode*>(find(card, "thumb")->getChildren().front().get());
        // The first card sets the bar and no later card may rise above it. The order among the
        // others is left open: rarities 5, 3, 4 pass, while 4, 5, 3 fail.
        if (number == 1) best = thumb->getModel()->getRarity();
        EXPECT_LE(thumb->getModel()->getRarity(), best);
        // The mark is judged by what was owned before the draw, so a new piece that is drawn twice
        // must carry it on both cards.
        EXPECT_EQ(find(card, "newIcon")->isVisible(), !owned.contains(thumb->getModel()->itemId));
    }
    game.restart();
    game.login();
    // The deleted pieces were missing on the device alone, so a new login brings them back, and
    // the total is the old count plus the ten just drawn.
    EXPECT_EQ(DataBase::TEquipDao::getInstance()->selectAll().size(), before.size() + 10);
}

TEST_F(Gacha, TheOddsOfEachPageAreTheWeightsThatTheServerRollsBy) {
    const server::Masters masters(game.game().servedFolder());
    for (const Value& page : GachaModel::getGachaList()) {
        const Id gachaId = UtilTool::getInt64(page.asValueMap(), "gacha_id");
        const Id boxId = masters["gacha_master"].get({{"gacha_id", gachaId}})["box_id"];
        std::map<std::int64_t, double> weights;
        double total = 0;
        for (const server::Row* prize : masters["gacha_box"].where({{"box_id", boxId}})) {
            const auto weight = static_cast<double>((*prize)["rate"]);
            // Prizes of one box can share a rarity, so their weights are added up before they are
            // compared with the popup's single figure for it. A rarity without prizes reads as 0
            // further down.
            weights[masters["equip_master"].get({{"equip_id", (*prize)["object_id"]}})["rarity"]] += weight;
            total += weight;
        }

        const auto odds = makeRef<PopupProbabilityModel>();
        odds->setGachaInfo(gachaId);
        for (const auto& [rarity, shown] : {std::pair{5, odds->rate5}, {4, odds->rate4}, {3, odds->rate3}}) {
            // The popup rounds to a tenth of a percent, which can move a figure by up to 0.05; the
            // last thousandth leaves room for floating-point error. One third, for instance, shows
            // as 33.3 and is off by about 0.033.
            EXPECT_NEAR(shown, 100 * weights[rarity] / total, 0.051) << "gacha " << gachaId << ", rarity " << rarity;
        }
    }
}

// A thousand prizes of the coin gacha fall within four standard deviations of the odds that its page shows.
TEST_F(Gacha, TheServerDrawsAtTheOddsThatThePageShows) {
    constexpr int kRounds = 100;
    // Stocks the player up front, so that all hundred rounds can be paid for.
    game.server().arrange("item 10002 100000");
    const Id gachaId = UtilTool::getInt64(GachaModel::getGachaData(0), "gacha_id");
    const auto odds = makeRef<PopupProbabilityModel>();
    odds->setGachaInfo(gachaId);

    std::map<int, int> drawn;
    int prizes = 0;
    GachaPlayApi* api = GachaPlayApi::getInstance();
    for (int round = 0; round < kRounds; ++round) {
        bool isAnswered = false;
        // The listener is set before the request goes out, so the answer cannot be missed. The
        // loop below then gives it up to 100 waits of 0.05 seconds, about five in all, and the
        // assertion ends the test before an unanswered round could count the previous rewards
        // again.
        api->whenCompleted(&game.scene(), [&isAnswered] { isAnswered = true; });
        api->sendApi(static_cast<int>(gachaId), Network::GachaPayment::kTollCoin, 10);
        for (int frame = 0; frame < 100 && !isAnswered; ++frame) game.wait(0.05f);
        ASSERT_TRUE(isAnswered) << "round " << round;
        for (const Value& reward : api->getResponseReward()) ++drawn[UtilTool::getInt(reward.asValueMap(), "rarity")];
        prizes += static_cast<int>(api->getResponseReward().size());
    }
    ASSERT_EQ(prizes, 10 * kRounds);
    for (const auto& [rarity, shown] : {std::pair{5, odds->rate5}, {4, odds->rate4}, {3, odds->rate3}}) {
        const double share = shown / 100;
        // This is the standard deviation of a drawn share, in percent. At a shown 10 % and 1,000
        // prizes it is about 0.95, so the draws may stray by some 3.9 points. The extra 0.1 covers
        // the rounding of the shown figure, and keeps a little tolerance where a share of 0 has no
        // spread.
        const double spread = 100 * std::sqrt(share * (1 - share) / prizes);
        EXPECT_NEAR(100.0 * drawn[rarity] / prizes, shown, 4 * spread + 0.1) << "rarity " << rarity;
    }
}

TEST_F(Gacha, APageWithOnePaymentDropsTheSecondButtonAndMovesNothing) {
    // Only the number is kept, since the list is rebuilt below. The lone button must then stand at
    // exactly this place and not move to the middle.
    const float laidOutAt = game.until("gachaDetail0/nodeCommit1")->getPositionX();
    ValueVector list = GachaModel::getGachaList();
    ValueMap lone = list.front().asValueMap();
    ValueVector payments = UtilTool::getValueVector(lone, "payment");
    payments.resize(1);
    lone["payment"] = payments;
    list.front() = lone;
    GachaListApi::getInstance()->setGachaList(list);
    dynamic_cast<GachaScene&>(game.scene()).getView()->updateGachaList();

    const Node* page = game.until("gachaDetail0");
    EXPECT_EQ(probe(page, "nodeCommit2"), nullptr);
    EXPECT_EQ(find(page, "nodeCommit1")->getPositionX(), laidOutAt);
}

TEST_F(Gacha, OnlyARetryAsksForADrawOverAnotherPopup) {
    GachaView* view = dynamic_cast<GachaScene&>(game.scene()).getView();
    const GachaOffer offer = *view->getModel()->getSelectedOffer();
    notice("ほかのおしらせ");
    game.until("=ほかのおしらせ");
    view->showPlayConfirmPopup(offer);
    EXPECT_EQ(probe(&game.scene(), "PopupPlayConfirm"), nullptr);

    // The notice is still open and the offer is the same, so this flag is all that differs from
    // the refused call above.
    view->getModel()->gachaRetryFlg = true;
    view->showPlayConfirmPopup(offer);
    EXPECT_NE(probe(&game.scene(), "PopupPlayConfirm"), nullptr);
}

TEST_F(Gacha, OnlyAFreeDrawLeadsToTheReviewPrompt) {
    const auto wasAsked = [] { return UserDefault::getInstance()->getBoolForKey("firstFreeGacha"); };
    startDraw("nodeCommit1");
    for (const char* step : {"btnSkip", "PopupResultNode/btnOk", "btnFreeGacha"}) game.tap(step);
    // Checking between the two draws ties the flag to the second one, made on the page that
    // btnFreeGacha leads to. Without this check, a flag set by the first draw would pass too.
    EXPECT_FALSE(wasAsked());
    for (const char* step : {"gachaDetail1/nodeCommit1/btn", "=はい", "btnSkip", "PopupResultNode/btnOk"})
        game.tap(step);
    game.wait(1);
    EXPECT_TRUE(wasAsked());
}

/// The result popup's frame, while it plays its close and has yet to hand over.
bool isClosingTheResult(drive::Driver& game) {
    // While the test polls, the frame may not be there yet; that counts as not being in the
    // moment.
    auto* frame = probe<PopupNode>(probe(&game.scene(), "PopupResultNode"), "popupNode");
    return frame && frame->isLeaving() && frame->isVisible();
}

// One row of the table, used in the order of its fields. The tap is kept apart from the lead
// because it goes through gaps::tapAndGoOn, after which isIn is polled until the moment has come.
// The steps are plain function pointers, so lambdas put here cannot capture anything.
struct DrawMoment {
    const char* name;
    /// From the gacha screen to the tap that opens the moment.
    void (*lead)(drive::Driver&);
    const char* tapped;
    bool (*isIn)(drive::Driver&);
    /// Sees the moment through to the stall's pages, as the player would.
    void (*finish)(drive::Driver&);
};

void drawTen(drive::Driver& game) { game.tap("gachaDetail0/nodeCommit2/btn"); }

// Ends with the result on the screen, because the moments that use this lead open with a tap on
// one of its buttons.
void drawAndSkip(drive::Driver& game) {
    drawTen(game);
    game.tap("=はい");
    game.tap("btnSkip");
    game.wait(1);
}

void watchTheShowToItsResult(drive::Driver& game) {
    game.expect("ssGachaNode");
    game.tap("btnSkip");
    game.tap("PopupResultNode/btnOk");
}

// A throw leaves the whole case, whereas a fatal assertion would only return from this helper and
// let the case go on.
void awaitTheList(drive::Driver& game) {
    if (!game.runUntil([&] { return !probe(&game.scene(), "PopupResultNode"); })) {
        throw std::runtime_error("the result stays");
    }
}

void declineAnotherGo(drive::Driver& game) {
    game.expect("PopupPlayConfirm");
    game.tap("=いいえ");
}

// From the tap on "はい" the draw's answer and its show, and then the result's close, hold the back key, the touches
// and a trip to the background until what comes next is on the screen.
TEST(GachaDraw, NoInputSlipsBetweenTheAnswerTheShowAndTheResult) {
    // The first step is scheduled but has not yet put up its node: this is the gap between the
    // answer and the show.
    const auto isBeforeTheDrum = [](drive::Driver& game) {
        return game.scene().isScheduled("GachaAnim") && !probe(&game.scene(), "ssGachaNode");
    };
    const DrawMoment moments[] = {
        {"before the show's first step", drawTen, "=はい", isBeforeTheDrum, watchTheShowToItsResult},
        {"while the result closes", drawAndSkip, "PopupResultNode/btnOk", isClosingTheResult, awaitTheList},
        {"while the result closes for another go", drawAndSkip, "btnRetry/btn", isClosingTheResult, declineAnotherGo},
    };
    for (const DrawMoment& moment : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment.name), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                game.goTo(SceneId::GACHA);
                // The button's place is taken now, while the page is plainly on show, because the
                // disturbance gets a bare point and is applied when something else may lie over
                // it.
                const Vec2 home = game.until("btnHome")->getWorldBox().center();
                moment.lead(game);
                gaps::tapAndGoOn(game, moment.tapped);
                if (!game.runUntil([&] { return moment.isIn(game); })) throw std::runtime_error("no such moment");
                disturbance.apply(game, home);

                moment.finish(game);
                game.runUntil([] { return !UtilScene::isLoadingAnim(); });
                EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), SceneId::GACHA);
                EXPECT_FALSE(UtilScene::isLoadingAnim());
                // A new question opening from the page shows that touches get through again, which
                // the checks on the scene and the loading overlay alone would not.
                game.tap("gachaDetail0/nodeCommit1/btn");
                game.expect("PopupPlayConfirm");
            });
        }
    }
}

/// The purchase manager of the shop on show.
WeakRef<ShopManager> shopManager() {
    // The manager is sought among the siblings of the last shop view found. A shop must be on show
    // when this is called, as back() needs an element; if the shop has no manager, the empty
    // reference makes the moment's condition false.
    for (Node* child : drive::findShown("PopupShopView").back()->getParent()->getChildren()) {
        if (auto* manager = dynamic_cast<ShopManager*>(child)) return manager;
    }
    return {};
}

// Works like DrawMoment, except that finish stops at the closed shop, so that the rows can share
// the draw and the coin checks that follow.
struct TopUpMoment {
    const char* name;
    /// From the shop, opened by the shortage question, to the tap that opens the moment.
    void (*lead)(drive::Driver&);
    const char* tapped;
    bool (*isIn)(drive::Driver&);
    /// The rest of the purchase, up to the closed shop.
    void (*finish)(drive::Driver&);
};

void leaveTheShop(drive::Driver& game) {
    game.tap("=OK");
    game.tap("PopupShopView/btnClose");
}

void payAndLeaveTheShop(drive::Driver& game) {
    game.tap("PhoneStore/btnBuy");
    leaveTheShop(game);
}

// This, payInTheStore and buyCoins build on one another, and a moment's tapped button is the next
// step after its lead. Changing one of them therefore shifts the moments that start from it.
void askForCoins(drive::Driver& game) { game.tap("PopupShopView/btnOk"); }

void payInTheStore(drive::Driver& game) {
    askForCoins(game);
    game.tap("=はい");
}

void buyCoins(drive::Driver& game) {
    payInTheStore(game);
    game.tap("PhoneStore/btnBuy");
    game.tap("=OK");
}

// Too few coins for a draw lead through the shop and the store; in each moment between a tap, an answer or the store's
// result and the step that follows it, the back key, a tap on the home button's place and a trip to the background
// change nothing, and closing the shop asks for the draw with the coins just bought.
TEST(GachaDraw, ATopUpThroughTheShopLeadsBackToTheDrawWhateverComesBetween) {
    const TopUpMoment moments[] = {
        {"before the store opens", askForCoins, "=はい",
         [](drive::Driver&) { return shopManager() && shopManager()->isScheduled("productRequestStart"); },
         payAndLeaveTheShop},
        {"before the store's result is taken up", payInTheStore, "PhoneStore/btnBuy",
         [](drive::Driver&) { return shopManager() && shopManager()->isScheduled("recieveIapPayment"); }, leaveTheShop},
        {"while the shop closes", buyCoins, "PopupShopView/btnClose",
         [](drive::Driver&) {
             const auto* frame = dynamic_cast<PopupNode*>(drive::findShown("PopupShopView").back());
             return frame && frame->isLeaving();
         },
         [](drive::Driver&) {}},
    };
    for (const TopUpMoment& moment : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment.name), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                // The amounts are set on the server, so the restart and login below are needed for
                // the device to take them up. With 5 coins the draw of 30 is out of reach, and the
                // first "はい" answers the shortage question.
                game.server().arrange("item 10002 5");
                game.server().arrange("item 20001 0");
                game.restart();
                game.login();
                game.goTo(SceneId::GACHA);
                const Vec2 home = game.until("btnHome")->getWorldBox().center();
                game.tap("gachaDetail0/nodeCommit1/btn");
                game.tap("=はい");
                moment.lead(game);
                gaps::tapAndGoOn(game, moment.tapped);
                if (!game.runUntil([&] { return moment.isIn(game); })) throw std::runtime_error("no such moment");
                disturbance.apply(game, home);

                moment.finish(game);
                // The 35 are the 5 from the start and the 30 just bought, and the draw takes 30 of
                // them. A purchase credited twice would read 65 here.
                game.expect("PopupPlayConfirm/txtContents", "所持 35K ⇨ 5K");
                game.tap("=はい");
                game.tap("btnSkip");
                game.tap("PopupResultNode/btnOk");
                game.runUntil([] { return !UtilScene::isLoadingAnim(); });
                EXPECT_FALSE(UtilScene::isLoadingAnim());
                game.expect("common_header_node/money", "5K");
                // The 5 coins left are again too few, so the same button must ask the shortage
                // question once more, which also shows that touches are taken.
                game.tap("gachaDetail0/nodeCommit1/btn");
                game.expect("=こばんが不足しています。\nこばんを購入しますか？");
            });
        }
    }
}

/// The result's frame while it opens, before it has told the tutorial.
bool isOpeningTheResult(drive::Driver& game) {
    auto* frame = probe<PopupNode>(probe(&game.scene(), "PopupResultNode"), "popupNode");
    // A frame that is not leaving and still may not be closed is on its way in.
    return frame && !frame->isLeaving() && !frame->canClose();
}

// The tutorial's draw: from the tap on "はい" to the lesson of the clothes, the back key, a tap on the home button's
// place and a trip to the background keep it from neither the show, its result nor the cursor on the clothes button.
TEST(GachaDraw, TheTutorialsDrawLeadsToTheClothesWhateverComesBetween) {
    // Whether the drum must be stopped to reach the moment.
    const std::tuple<const char*, bool, bool (*)(drive::Driver&)> moments[] = {
        {"before the show's first step", false,
         [](drive::Driver& game) {
             return game.scene().isScheduled("GachaAnim") && !probe(&game.scene(), "ssGachaNode");
         }},
        {"while the result opens", true, isOpeningTheResult},
    };
    for (const auto& [moment, stopsTheDrum, isIn] : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment), [&] {
                drive::Driver game{{.player = drive::Player::Returning, .stayOnTitle = true}};
                game.until("TaptoStartNode");
                // The step is set while the app waits on the title, before btnStart enters the
                // game, so that play begins from it.
                game.server().arrange("tutorial 11");
                game.tap("btnStart");
                std::ostringstream diary;
                // The pupil plays up to 13, the draw itself is tapped by hand so that it can be
                // disturbed, and the pupil then takes over again until 15.
                drive::takeTutorial(game, drive::Pupil::Obedient, diary, 13);
                const Vec2 home = game.until("btnHome")->getWorldBox().center();
                // A talk is a direct child of the scene. It is tapped away first, so that the draw
                // button can be reached.
                const auto isTalking = [&] {
                    return std::ranges::any_of(game.scene().getChildren(), [](const auto& child) {
                        return dynamic_cast<TutorialTalkNode*>(child.get()) != nullptr;
                    });
                };
                while (isTalking()) game.tap("btnAll");
                game.tap("gachaDetail0/nodeCommit1/btn");
                gaps::tapAndGoOn(game, "=はい");
                if (stopsTheDrum) {
                    // The drum can be stopped only once the show is up and has played for a while,
                    // hence the wait between its node and the tap.
                    game.runUntil([] { return !drive::findShown("ssGachaNode").empty(); });
                    game.wait(4);
                    game.tap("btnFilter");
                }
                if (!game.runUntil([&] { return isIn(game); }, drive::Driver::kLongPatience)) {
                    throw std::runtime_error("no such moment");
                }
                disturbance.apply(game, home);

                drive::takeTutorial(game, drive::Pupil::Obedient, diary, 15);
                game.untilScene(SceneId::CAT_DETAIL);
                EXPECT_FALSE(UtilScene::isLoadingAnim());
            });
        }
    }
}

// A share that lies on a half in exact arithmetic falls either side of it in single precision: 251 in 2,000 is
// 0.12549999 there, and reads 12.50 %.
TEST(GachaOdds, AreRoundedToATenthOfAPercentInSinglePrecision) {
    // 1 in 3,000 is 0.033 % and rounds down to 0.00, while 2 in 3,000 is 0.067 % and rounds up to
    // 0.10. A total of 0 must give 0 and not a division by zero, even with a weight of 5.
    const std::tuple<float, float, const char*> cases[] = {
        {17, 100, "17.00 %"},   {1, 3000, "0.00 %"}, {2, 3000, "0.10 %"}, {1, 2000, "0.10 %"},
        {251, 2000, "12.50 %"}, {3, 2000, "0.20 %"}, {0, 0, "0.00 %"},    {5, 0, "0.00 %"}};
    for (const auto& [weight, total, shown] : cases) {
        EXPECT_EQ(fmt::format("{:.2f} %", PopupProbabilityModel::percentOf(weight, total)), shown)
            << weight << " of " << total;
    }
}

}  // namespace
}  // namespace Scenes
