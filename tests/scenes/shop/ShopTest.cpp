#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "data/master/MConstant.h"
#include "desktop/phone/Profile.h"
#include "desktop/phone/Store.h"
#include "driver/Driver.h"
#include "engine/services/HttpClient.h"
#include "framework/Prelude.h"
#include "platform/ShopManager.h"
#include "scenes/StepGaps.h"
#include "scenes/shop/PopupShopNode.h"
#include "scenes/shop/PresentBoxListNode.h"
#include "scenes/shop/PurchaseInfoNode.h"
#include "server/LocalServer.h"

namespace Scenes {
namespace {

class Shop : public testing::Test {
protected:
    drive::Driver game{{.player = drive::Player::Returning, .now = "2026-04-01 12:00:00"}};
};

TEST_F(Shop, APlayerIsAnAdultFromTheMonthOfTheTwentiethBirthday) {
    for (const auto& [birthday, isAdult] : {std::pair{"200604", true}, {"200605", false}, {"200512", true}}) {
        UserData::getInstance()->setBirthday(birthday);
        EXPECT_EQ(PopupShopModel::isCanBuy(), isAdult) << birthday;
    }
}

TEST_F(Shop, TheTotalsTellBoughtCoinsFromGifts) {
    game.tap("btnBuyMoney");
    for (const char* step : {"PopupShopView/btnOk", "=はい", "PhoneStore/btnBuy", "=OK", "PopupShopView/btnClose"}) {
        game.tap(step);
    }
    addToScene(PurchaseInfoNode::createNode());
    game.expect("lblTollCoin", "30K");
    game.expect("lblFreeCoin", "1,000K");
}

TEST_F(Shop, TheTotalsShowNoFigureThatNoAnswerHasGiven) {
    game.server().spoilNext("payment/coin", "81");
    addToScene(PurchaseInfoNode::createNode());
    game.expect("=購入情報");
    for (const char* label : {"lblTollCoin", "lblFreeCoin"}) {
        EXPECT_EQ(find<Text>(&game.scene(), label)->getString(), "") << label;
    }
}

TEST_F(Shop, ThePresentBoxStaysWithinItsPages) {
    game.server().arrange("mail 120");
    PresentBoxListModel* box = addToScene(PresentBoxListNode::createNode())->getModel();
    game.expect("lblMaxCount", "99 件 1ページ目");
    box->setPageNo(10);
    EXPECT_EQ(box->getPageNo(), 9);

    box->setDisplayType(PresentBoxListModel::DisplayType::History);
    box->setPageNo(-1);
    EXPECT_EQ(box->getPageNo(), 0);
    EXPECT_TRUE(box->getList().empty());
}

TEST_F(Shop, APageOfThePresentBoxListsOneFewerRowsThanTheBoxHolds) {
    DataBase::MConstantDao::getInstance()->updateEntity(
        {.key = "mailbox.count", .type = DataBase::ConstantType::Number, .value = "5"});
    game.server().arrange("no-mail");
    game.server().arrange("mail 12");
    addToScene(PresentBoxListNode::createNode());
    game.expect("lblMaxCount", "4 件 1ページ目");

    const auto* list = find<ListView>(game.until("nodeList"), "list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 5U);  // and an empty row after them
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(list->getItem(row)->getName(), fmt::format("listItem{}", row));
        EXPECT_NE(probe(list->getItem(row), "lblLimit"), nullptr);
    }
}

// Another server may leave out the size of the box or its period: then the box has no limit, and its presents no end.
// Receiving the page takes no more than the rows that the list shows.
TEST_F(Shop, ThePresentBoxWithoutItsSizeOrPeriodHasNoLimitAndNoEnd) {
    using DataBase::MConstantDao;
    MConstantDao* constants = MConstantDao::getInstance();
    const DataBase::MConstant size = constants->selectByKey("mailbox.count");
    const DataBase::MConstant period = constants->selectByKey("mailbox.period");
    struct Case {
        const char* size;  // null when the box names none
        bool hasPeriod;
        int listed;
        const char* count;
        const char* limit;
    };
    for (const auto [boxSize, hasPeriod, listed, count, limit] : {Case{nullptr, false, 10, "12 件", "ー"},
                                                                  {nullptr, true, 10, "12 件", "あと 30日"},
                                                                  {"0", false, 10, "12 件", "ー"},
                                                                  {"5", false, 4, "4 件", "ー"},
                                                                  {"5", true, 4, "4 件", "あと 30日"}}) {
        const std::string name = fmt::format("size {}, {}", boxSize ? boxSize : "none", hasPeriod ? "period" : "none");
        constants->deleteEntity(size);
        if (boxSize) {
            constants->updateEntity({.key = size.key, .type = DataBase::ConstantType::Number, .value = boxSize});
        }
        hasPeriod ? constants->updateEntity(period) : constants->deleteEntity(period);
        game.server().arrange("no-mail");
        game.server().arrange("mail 12");
        Node* box = addToScene(PresentBoxListNode::createNode());
        game.expect("lblMaxCount", count);

        const auto* list = find<ListView>(game.until("nodeList"), "list");
        ASSERT_NE(list, nullptr) << name;
        ASSERT_EQ(list->getItems().size(), static_cast<size_t>(listed + 1)) << name;
        for (int row = 0; row < listed; ++row) {
            EXPECT_EQ(find<TextWidget>(list->getItem(row), "lblLimit")->getString(), limit) << name << ", row " << row;
            EXPECT_TRUE(find(list->getItem(row), "btnCommit")->isVisible()) << name << ", row " << row;
        }

        game.server().clearRequests();
        game.tap("btnAll");
        game.tap("=OK");
        const auto requests = game.server().requests();
        const auto receipt = std::ranges::find(requests, "mailbox/receive", &server::RecordedRequest::endpoint);
        ASSERT_NE(receipt, requests.end()) << name;
        EXPECT_EQ(std::ranges::count(receipt->fields.at("serial_ids"), ',') + 1, listed) << name;
        box->removeFromParent();
    }
    constants->updateEntity(size);
    constants->updateEntity(period);
}

// An answer that carries only its status has handed nothing over, and takes nothing off the box.
TEST_F(Shop, ThePresentBoxKeepsItsListsThroughAnAnswerWithoutThem) {
    game.server().arrange("no-mail");
    game.server().arrange("mail 12");
    addToScene(PresentBoxListNode::createNode());
    game.expect("lblMaxCount", "12 件 1ページ目");
    game.server().spoilNext("mailbox/receive", "10079");
    game.tap("listItem0/btnCommit");
    game.tap("=OK");
    game.expect("lblMaxCount", "12 件 1ページ目");
    game.expect("listItem0/btnCommit");
}

TEST_F(Shop, ThePresentBoxGreysTheTabOnShow) {
    const Node* box = addToScene(PresentBoxListNode::createNode());
    const auto colourOf = [box](const char* tab) { return find<BitmapText>(find(box, tab), "lbl")->getColor(); };
    game.expect("lblMaxCount");
    for (const auto& [shown, other] : {std::pair{"btnTab1", "btnTab2"}, {"btnTab2", "btnTab1"}}) {
        if (shown == std::string_view("btnTab2")) game.tap(shown);
        EXPECT_EQ(colourOf(shown), Colors::kDisabled) << shown;
        EXPECT_EQ(colourOf(other), kWhite) << other;
    }
}

// An answer of another status than success buys nothing, so the shop neither says that it has nor goes to the store.
TEST_F(Shop, AnAnswerOfAnotherStatusBuysNothing) {
    using enum PopupShopNode::DispType;
    for (const auto& [tab, endpoint, unwanted] :
         {std::tuple{Food, "shop/buy", "=OK"}, {Koban, "shop/check", "PhoneStore"}}) {
        addToScene(PopupShopNode::createWith(tab), ZOrder::kMenuPopup);
        game.server().spoilNext(endpoint, "10079");
        game.tap("PopupShopView/btnOk");
        game.tap("=はい");
        game.wait(2);
        game.expectNo(unwanted);
        game.tap("PopupShopView/btnClose");
    }
}

/// The purchase manager of the shop on show.
engine::WeakRef<ShopManager> shopManager(drive::Driver& game) {
    for (Node* child : game.until("PopupShopView")->getParent()->getChildren()) {
        if (auto* manager = dynamic_cast<ShopManager*>(child)) return manager;
    }
    return {};
}

void leaveTheShop(drive::Driver& game) { game.until("PopupShopView")->getParent()->removeFromParent(); }

struct PurchaseEnding {
    enum class Outcome { Bought, Nothing, Refused, Kept };

    const char* name;
    bool storeOpens;  // whether the shop is still there when the store would open
    Outcome outcome;
    void (*end)(drive::Driver&);
};

/// Buys coins, disturbs the moment between the check's answer and the store, and ends the purchase so.
void endAPurchase(bool slowCheck, const gaps::Disturbance& disturbance, const PurchaseEnding& ending) {
    using enum PurchaseEnding::Outcome;
    drive::Driver game{{.player = drive::Player::Returning}};
    game.tap("btnBuyMoney");
    game.tap("PopupShopView/btnOk");
    if (slowCheck) game.server().spoilNext("shop/check", "slow");
    gaps::tapAndGoOn(game, "=はい");

    const engine::WeakRef<ShopManager> manager = shopManager(game);
    const auto isAboutToOpenTheStore = [&] {
        return manager.get() && manager.get()->isScheduled("productRequestStart");
    };
    if (!game.runUntil(isAboutToOpenTheStore)) throw std::runtime_error("the store is never asked");
    if (ending.storeOpens) {
        disturbance.apply(game, gaps::middleOf(*game.until("PopupShopView/btnClose")));
        game.expect("PhoneStore");
    }
    ending.end(game);

    gaps::expectNothingHeld(game);
    switch (ending.outcome) {
        case Bought: game.tap("=OK"); break;
        case Refused:
            game.expect("=購入エラーが発生しました。");
            game.tap("=OK");
            game.login();
            break;
        case Kept:
            // The store keeps what it was paid for, and the next start delivers it.
            EXPECT_EQ(desktop::store::count(), 1);
            game.restart();
            game.login();
            EXPECT_EQ(desktop::store::count(), 0);
            break;
        case Nothing: break;
    }
    if (!drive::findShown("PopupShopView/btnClose").empty()) game.tap("PopupShopView/btnClose");
    game.tap("btnBuyMoney");
    game.expect("PopupShopView");
}

/// The same, with every case reported.
void endAPurchaseReporting(bool slowCheck, const gaps::Disturbance& disturbance, const PurchaseEnding& ending) {
    const std::string disturbed = ending.storeOpens ? fmt::format(" and {}", disturbance.name) : "";
    gaps::runCase(fmt::format("a {} check{}, then {}", slowCheck ? "slow" : "quick", disturbed, ending.name),
                  [&] { endAPurchase(slowCheck, disturbance, ending); });
}

// From the tap on "はい" to the store's result the overlay covers the shop, so that the back key, a tap or a while
// away in the moment before the store opens leave the shop as it is; and however the purchase ends, the overlay is gone
// afterwards. A manager that leaves first takes its overlay with it, and the receipt of a pack bought after that waits
// for the next start.
TEST(CoinPurchase, EndsEveryWayWithTheOverlayGoneAndTheHomeTakingTouches) {
    using enum PurchaseEnding::Outcome;
    const PurchaseEnding endings[] = {
        {"a purchase", true, Bought, [](drive::Driver& game) { game.tap("PhoneStore/btnBuy"); }},
        {"a cancel", true, Nothing, [](drive::Driver& game) { game.tap("PhoneStore/btnCancel"); }},
        {"the back key on the store", true, Nothing, [](drive::Driver& game) { game.back(); }},
        {"the store's error", true, Refused,
         [](drive::Driver& game) {
             // A store that cannot keep the transaction reports an error.
             std::filesystem::create_directories(desktop::phonePath("store.json"));
             game.tap("PhoneStore/btnBuy");
         }},
        {"the shop leaving before the store opens", false, Nothing, leaveTheShop},
        {"the shop leaving while the store is open", true, Kept,
         [](drive::Driver& game) {
             leaveTheShop(game);
             game.tap("PhoneStore/btnBuy");
         }},
    };
    for (const bool slow : {false, true}) {
        for (const PurchaseEnding& ending : endings) endAPurchaseReporting(slow, gaps::kBackKey, ending);
    }
}

TEST(CoinPurchase, GoesOnAfterATapOrAWhileAwayBeforeTheStoreOpens) {
    const PurchaseEnding bought{"a purchase", true, PurchaseEnding::Outcome::Bought,
                                [](drive::Driver& game) { game.tap("PhoneStore/btnBuy"); }};
    for (const bool slow : {false, true}) {
        for (const gaps::Disturbance& disturbance : std::span(gaps::kDisturbances).subspan(1)) {
            endAPurchaseReporting(slow, disturbance, bought);
        }
    }
}

// A shop that leaves in the frame before the answer of its check takes no purchase: no overlay stays behind it, and
// the home's menu opens. Its manager is held past that frame, so that it is the manager that refuses the purchase,
// and not its end that takes the overlay down.
TEST(CoinPurchase, IsNotTakenByAShopThatHasLeft) {
    drive::Driver game{{.player = drive::Player::Returning}};
    game.tap("btnBuyMoney");
    game.tap("PopupShopView/btnOk");
    game.server().spoilNext("shop/check", "slow");
    gaps::tapAndGoOn(game, "=はい");
    ASSERT_TRUE(game.runUntil([] { return !engine::HttpClient::getInstance()->isIdle(); }));
    const RefPtr<ShopManager> manager = shopManager(game).get();
    ASSERT_NE(manager, nullptr);
    leaveTheShop(game);
    game.frame();
    game.expectRequest("shop/check");
    // The answer has come, and the shop has passed the purchase on to its manager.
    ASSERT_TRUE(engine::HttpClient::getInstance()->isIdle());
    ASSERT_TRUE(manager->completeCallback);

    EXPECT_FALSE(manager->isScheduled("productRequestStart"));
    gaps::expectNothingHeld(game);
    game.expectNo("PhoneStore");
    game.tap("btnAnimation");
    game.tap("btnMenu");
    game.expect("btnPurchase");
}

struct OfferWallGap {
    const char* name;
    bool (*isIn)();
};

/// Opens the offer wall from the shop, disturbs it in a gap, and closes it.
void disturbTheOfferWall(const OfferWallGap& gap, const gaps::Disturbance& disturbance) {
    drive::Driver game{{.player = drive::Player::Returning}};
    game.tap("btnBuyMoney");
    const engine::Vec2 closeButton = *drive::aimAt("PopupShopView/btnClose").point;
    gaps::tapAndGoOn(game, "PopupShopView/btnCoin");
    if (!game.runUntil(gap.isIn)) throw std::runtime_error("the gap never comes");
    disturbance.apply(game, closeButton);

    game.runUntil([] { return !UtilScene::isLoadingAnim(); });
    if (!drive::findShown("PhoneOfferwall").empty()) game.tap("PhoneOfferwall/btnCancel");
    gaps::expectNothingHeld(game);
    if (!drive::findShown("PopupShopView/btnClose").empty()) game.tap("PopupShopView/btnClose");
    game.runUntil([] { return !UtilScene::isPopupNode(); });
    game.tap("btnBuyMoney");
    game.expect("PopupShopView");
}

// The overlay covers the shop from the tap on the offer wall's button until the wall shows, and the wall covers it
// after that; however the wall is left, the overlay is gone and the home takes touches.
TEST(ShopOfferWall, EndsEveryWayWithTheOverlayGoneAndTheHomeTakingTouches) {
    const OfferWallGap moments[] = {
        {"before the wall shows", [] { return UtilScene::isLoadingAnim(); }},
        {"while the wall shows",
         [] { return !drive::findShown("PhoneOfferwall").empty() && !UtilScene::isLoadingAnim(); }},
    };
    std::vector<gaps::Disturbance> disturbances(std::begin(gaps::kDisturbances), std::end(gaps::kDisturbances));
    disturbances.push_back({"the shop leaving", [](drive::Driver& game, engine::Vec2) { leaveTheShop(game); }});
    for (const OfferWallGap& gap : moments) {
        for (const gaps::Disturbance& disturbance : disturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, gap.name),
                          [&] { disturbTheOfferWall(gap, disturbance); });
        }
    }
}

struct AnsweredStep {
    const char* name;
    /// From the home to the tap that sends the request.
    void (*lead)(drive::Driver&);
    const char* tapped;
    /// What the answer shows, what it says, and the buttons that close it and what lies under it.
    const char* shown;
    const char* says;
    std::vector<const char*> closers;
};

void openTheShop(drive::Driver& game) {
    game.tap("btnAnimation");
    game.tap("btnShop");
}

// Food, free coins and presents: from the tap that asks the server to what its answer shows, the back key, a tap on
// the home's present button and a trip to the background change nothing, and the home takes touches afterwards.
TEST(ShopAnswers, ArriveWhateverComesBetweenTheTapAndThem) {
    const AnsweredStep steps[] = {
        {"food for free coins",
         [](drive::Driver& game) {
             openTheShop(game);
             game.tap("PopupShopView/btnOk");
         },
         "=はい",
         "txtContents",
         "にんじんカリカリを\n購入しました。",
         {"=OK", "PopupShopView/btnClose"}},
        {"free coins for paid ones",
         [](drive::Driver& game) {
             openTheShop(game);
             game.tap("btnJarashi");
             game.tap("PopupShopView/btnOk");
         },
         "=はい",
         "txtContents",
         "じゃらし ひとたばを\n購入しました。",
         {"=OK", "PopupShopView/btnClose"}},
        {"the present box", [](drive::Driver&) {}, "btnPresent", "lblMaxCount", "3 件", {"nodeList/btnClose"}},
        {"one present",
         [](drive::Driver& game) { game.tap("btnPresent"); },
         "listItem0/btnCommit",
         "lblIName",
         "じゃらし100J",
         {"=OK", "nodeList/btnClose"}},
        {"a page of presents",
         [](drive::Driver& game) { game.tap("btnPresent"); },
         "btnAll",
         "lblIName",
         "じゃらし100J",
         {"=OK", "nodeList/btnClose"}},
    };
    for (const AnsweredStep& step : steps) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} with {}", step.name, disturbance.name), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                game.server().arrange("no-mail");
                game.server().arrange("mail 3 1 10001 100");
                game.restart();
                game.login();
                const Vec2 presentButton = game.until("btnPresent")->getWorldBox().center();
                step.lead(game);
                gaps::tapAndGoOn(game, step.tapped);
                if (!UtilScene::isLoadingAnim()) throw std::runtime_error("the request has no overlay");
                disturbance.apply(game, presentButton);
                game.expect(step.shown, step.says);
                for (const char* closer : step.closers) game.tap(closer);
                if (!game.runUntil([] { return !UtilScene::isPopupNode(); })) throw std::runtime_error("a popup stays");
                EXPECT_FALSE(UtilScene::isLoadingAnim());
                game.tap("btnPresent");
                game.expect("lblMaxCount");
            });
        }
    }
}

}  // namespace
}  // namespace Scenes
