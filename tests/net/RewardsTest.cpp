/*
 * Checks how rewards from missions, the shop, the present box and the gacha reach the player's
 * tables and the lists shown afterwards. A test fills the rows the player starts with, scripts an
 * answer, sends the call and reads the results after settle(). Common to the cases is that things
 * are credited once: not when they go to the mailbox, not on a failed call, and not on top of a
 * total that the answer already contains.
 */
#include "data/master/MEquip.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TGrow.h"
#include "data/player/TItem.h"
#include "data/player/TStory.h"
#include "net/GachaListApi.h"
#include "net/GachaPlayApi.h"
#include "net/MissionApi.h"
#include "net/PresentBoxApi.h"
#include "net/ScriptedServer.h"
#include "net/ShopApi.h"

#include <fmt/format.h>

namespace Network {
namespace {

using namespace DataBase;
using Rewards = Online;

// Mission 5 pays out directly, mission 6 into the mailbox. Item 1 is the toll coin, so 10 + 5 =
// 15, and mission 6's 100 are not added. Item 2 is the free coin.
TEST_F(Rewards, AMissionCreditsWhatItHandsOutButNotWhatGoesToTheBox) {
    fill<TItemDao>(R"([{"item_id":1, "item_num":10}])");
    answer("mission/completeall", R"({"status":0, "grows":[{"grow_id":1}, {"grow_id":4}], "completes":[
        {"mission_id":5, "is_mailbox":0, "rewards":[
            {"object_type":1, "object_id":1, "object_num":5}, {"object_type":1, "object_id":2, "object_num":70},
            {"object_type":3, "object_id":6, "object_num":2}, {"object_type":10, "object_id":8, "object_num":1},
            {"object_type":12, "object_id":4, "object_num":1}]},
        {"mission_id":6, "is_mailbox":1, "rewards":[{"object_type":1, "object_id":1, "object_num":100}]}]})");
    auto* api = MissionApi::getInstance();
    api->sendMissionCompleteall();
    settle();

    EXPECT_EQ(user()->getTollCoin(), 15);
    // The totals have to hold after a refresh as well, without counting the reward a second time.
    user()->updateUserData();
    EXPECT_EQ(std::pair(user()->getTollCoin(), user()->getFreeCoin()), std::pair(15, 70));
    EXPECT_EQ(TFoodDao::getInstance()->selectById(6).food_num, 2);
    EXPECT_EQ(TStoryDao::getInstance()->selectById(8).is_new, 1);
    EXPECT_EQ(TGrowDao::getInstance()->selectAll().size(), 2u);
    // Grows 1 and 4 both get rows from the answer, but only 4 was a reward, so only 4 is reported
    // as unlocked.
    EXPECT_EQ(api->getUnlockGrowIds(), std::vector<Id>{4});
    EXPECT_TRUE(api->getIsMailBox());
    // Mission 5's five rewards are listed and the mailbox reward is not. Each answer nests rewards
    // under a mission; the first listed one carries that mission's id itself.
    ASSERT_EQ(api->getRewardList().size(), 5u);
    EXPECT_EQ(getDataStr(api->getRewardList()[0], "mission_id"), "5");
}

TEST_F(Rewards, BoughtGoodsArriveOnceAndOnlyOnSuccess) {
    auto* api = ShopApi::getInstance();
    // A purchase brings object_num times the chosen number, 2 * 3 = 6 pieces of object 6.
    const auto buyThreePairs = [&](BaseApi::ObjectType type, const std::string& json) {
        MShopGoods goods;
        goods.setup({{"object_type", type}, {"object_id", 6}, {"object_num", 2}});
        api->setMShopGoods(goods);
        api->setGoodsNum(3);
        answer("shop/buy", json);
        api->shopBuy();
        settle();
    };
    // The failed purchase adds nothing, so the food stands at 6, not 12, after the successful one
    // that follows.
    buyThreePairs(BaseApi::ObjectType::Food, R"({"status":10079})");
    buyThreePairs(BaseApi::ObjectType::Food, R"({"status":0, "items":[{"item_id":2, "item_num":40}]})");
    EXPECT_EQ(TFoodDao::getInstance()->selectById(6).food_num, 6);
    EXPECT_EQ(user()->getFreeCoin(), 40);

    // The answer already states the new total of 6, so adding the purchase on top would wrongly
    // give 12. The next answer names no items, and there the 6 pieces are added to reach 12.
    buyThreePairs(BaseApi::ObjectType::Item, R"({"status":0, "items":[{"item_id":6, "item_num":6}]})");
    EXPECT_EQ(itemCount(6), 6);
    buyThreePairs(BaseApi::ObjectType::Item, R"({"status":0, "items":[]})");
    EXPECT_EQ(itemCount(6), 12);
}

TEST_F(Rewards, ThePresentBoxTellsWhatCameAndWhyTheRestDidNot) {
    auto* api = PresentBoxApi::getInstance();
    // Returns how many presents were received, whether there was an error and whether a limit flag
    // was set.
    const auto receive = [&](const std::string& entries) {
        answer("mailbox/receive", R"({"status":0, "inbox":[{}, {}], "receive":)" + entries + "}");
        api->sendReciveApi("1");
        settle();
        return std::tuple(std::ssize(api->getResponseReceiveList()), api->getReciveErr(), api->getReciveErrMax());
    };
    EXPECT_EQ(receive(R"([{"status":0}, {"status":3}, {"status":2}])"), std::tuple(1, true, true));
    // An entry without a status counts as an error, not as received. The call after it shows that
    // the flags start afresh with each answer.
    EXPECT_EQ(receive(R"([{}])"), std::tuple(0, true, false));
    EXPECT_EQ(receive(R"([{"status":0}])"), std::tuple(1, false, false));
    EXPECT_EQ(api->getPresentBoxCount(), 2);
}

class Gacha : public Online {
protected:
    // Gacha 3 has no payment and does not appear in the expected lists. Gacha 4 names its ten-draw
    // before its single draw, while the list puts the single one first.
    Gacha() {
        fill<MItemDao>(R"([{"item_id":3, "type":2}])");
        answer("gacha/list", R"({"status":0, "gachas":[
            {"gacha_id":1, "gacha_type":1, "payment":[{"type":2, "play":1}]},
            {"gacha_id":2, "gacha_type":1, "payment":[{"type":2, "play":1}, {"type":1, "play":1}]},
            {"gacha_id":3, "gacha_type":9, "payment":[]},
            {"gacha_id":4, "gacha_type":2, "payment":[
                {"type":3, "play":10, "count":50}, {"type":3, "play":1, "count":5}, {"type":4, "play":1, "count":1}]}]})");
    }

    /// Each gacha as "id: type×play ...".
    Strings listWith(int tickets) {
        // Item 3 is the ticket; its count decides whether payment type 4 is offered.
        fill<TItemDao>(fmt::format(R"([{{"item_id":3, "item_num":{}}}])", tickets));
        list->sendApi();
        settle();
        Strings lines;
        for (const Value& gacha : list->getGachaList()) {
            std::string& line = lines.emplace_back(getDataStr(gacha.asValueMap(), "gacha_id") + ":");
            for (const Value& payment : getDataVec(gacha.asValueMap(), "payment")) {
                // Fields missing from a payment print as nothing, so a blank placeholder shows up
                // as a lone ×.
                line += " " + getDataStr(payment.asValueMap(), "type") + "×" + getDataStr(payment.asValueMap(), "play");
            }
        }
        return lines;
    }

    GachaListApi* list = GachaListApi::getInstance();
};

TEST_F(Gacha, TheListOffersWhatThePlayerCanUseAndReopensOnTheLastDraw) {
    // Without tickets gacha 4 offers coins only. Gacha 1 gets a blank second payment, and gacha 2
    // shows its type 1 draw in place of the type 2 one, which makes its position, 2, the day's
    // free index.
    EXPECT_EQ(listWith(0), (Strings{"4: 3×1 3×10", "1: 2×1 ×", "2: 1×1"}));
    EXPECT_EQ(list->getDayFreeIndex(), 2);

    list->setLastPlayGacha(4, GachaPayment::kTollCoin, 10, 50);
    EXPECT_EQ(listWith(2)[0], "4: 4×1 3×10");
    EXPECT_EQ(list->getLastPlayPaymentIndex(), 1);
    // Two tickets are held, so after a one-ticket draw the ticket remains the payment.
    list->setLastPlayGacha(4, GachaPayment::kTicket, 1, 1);
    EXPECT_EQ(list->getLastPlayGachaPaymentId(), GachaPayment::kTicket);

    list->setLastPlayGacha(1, GachaPayment::kFreeCoin, 1, 100);
    listWith(1);
    EXPECT_EQ(std::pair(list->getLastPlayGachaIndex(), list->getLastPlayPaymentIndex()), std::pair(1, 0));
    // Now only one ticket was held, and that draw used it up. The payment falls back to toll
    // coins, at the single draw's price of 5.
    list->setLastPlayGacha(4, GachaPayment::kTicket, 1, 1);
    EXPECT_EQ(list->getLastPlayGachaPaymentId(), GachaPayment::kTollCoin);
    EXPECT_EQ(list->getLastPlayGachaPaymentNum(), 5);
}

// Equip 40 was owned before the draw and comes last, although its rarity 4 is above the 3 of equip
// 30. Both copies of 30 are new, since ownership is judged from before this answer, whose own
// equips include 30. Equip 50 goes to the mailbox and sets isMailBox.
TEST_F(Gacha, TheRarestPrizeComesFirstAndNewMeansNotOwnedBefore) {
    fill<MEquipDao>(R"([{"equip_id":30, "rarity":3}, {"equip_id":40, "rarity":4}, {"equip_id":50, "rarity":5}])");
    fill<TEquipDao>(R"([{"serial_id":1, "equip_id":40}])");
    answer("gacha/play", R"({"status":0, "equips":[{"serial_id":1, "equip_id":40}, {"serial_id":2, "equip_id":30}],
        "rewards":[{"object_id":30}, {"object_id":50, "is_mailbox":1}, {"object_id":40}, {"object_id":30}]})");
    auto* api = GachaPlayApi::getInstance();
    api->sendApi(4, GachaPayment::kTollCoin, 4);
    settle();

    Strings shown;
    for (const Value& reward : api->getResponseReward()) {
        // The answer names the prize by object_id only; the API's result has it under equip_id.
        shown.push_back(getDataStr(reward.asValueMap(), "equip_id") +
                        (getDataBool(reward.asValueMap(), "isNew") ? " new" : ""));
    }
    EXPECT_EQ(shown, (Strings{"50 new", "30 new", "30 new", "40"}));
    EXPECT_TRUE(api->isMailBox);
}

}  // namespace
}  // namespace Network
