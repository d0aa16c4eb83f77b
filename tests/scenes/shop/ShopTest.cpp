#include <gtest/gtest.h>

#include "data/master/MConstant.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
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

}  // namespace
}  // namespace Scenes
