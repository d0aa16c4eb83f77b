#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "scenes/shop/PopupShopModel.h"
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

}  // namespace
}  // namespace Scenes
