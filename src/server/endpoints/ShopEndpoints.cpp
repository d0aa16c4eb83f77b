#include <openssl/evp.h>

#include "server/SampleStore.h"
#include "server/Text.h"
#include "server/endpoints/Endpoints.h"
#include "util/Hash.h"

namespace server {
namespace {

constexpr Count kMostGoodsAtOnce = 99;

enum class Payment { FreeDraw = 1, FreeCoin = 2, PaidCoin = 3, Ticket = 4 };

/// Yen a month that a player below an age may spend.
struct SpendingLimit {
    int belowAge;
    Count yen;
};
constexpr SpendingLimit kSpendingLimits[] = {{16, 5'000}, {20, 20'000}};

const Row& entryOf(const Call& call) {
    return call.player.masters["shop_master"].get({{"goods_id", call.form.number("goods_id")}});
}

const Row& entryOnSale(const Call& call) {
    const Row& entry = entryOf(call);
    require(entry["start_at"] == 0 || entry.runs(call.player.now), "the goods are not on sale");
    return entry;
}

std::vector<Reward> goodsOf(const Player& player, const Row& entry, Count count) {
    std::vector<Reward> goods;
    for (const Row* row : player.masters["shop_goods"].where({{"goods_id", entry["goods_id"]}})) {
        goods.push_back(row->reward());
        goods.back().object_num *= count;
    }
    return goods;
}

Payment paymentOf(const Call& call) { return static_cast<Payment>(call.form.numberIn("payment_id", 1, 4)); }

Id currencyOf(const Masters& masters, Payment payment) {
    return payment == Payment::Ticket     ? masters.ticket()
           : payment == Payment::PaidCoin ? masters.paidCoin()
                                          : masters.freeCoin();
}

Json buy(const Call& call) {
    Player& player = call.player;
    const Row& entry = entryOnSale(call);
    const Count count = call.form.numberIn("goods_num", 1, kMostGoodsAtOnce);
    const Payment payment = paymentOf(call);
    const Count price = payment == Payment::PaidCoin   ? entry["coin"]
                        : payment == Payment::FreeCoin ? entry["foxtail"]
                                                       : 0;
    require(price > 0, "the goods are not sold for that");
    player.pay(currencyOf(player.masters, payment), price * count);
    for (const Reward& goods : goodsOf(player, entry, count)) player.give(goods);
    return withLists({}, player, {List::Items});
}

Json checkPurchase(const Call& call) {
    Player& player = call.player;
    const Row& entry = entryOnSale(call);
    require(entry["money_android"] > 0, "the goods are not sold for money");
    for (const Reward& goods : goodsOf(player, entry, 1)) {
        require(player.fits(goods), "over the holding limit", Status::OverLimit);
    }

    const auto age = (player.today.month() - parseNumber(player.account.birthday).value_or(0)) / 100;
    const Count spent = player.account.spending[player.today.month()] + entry["money_android"];
    const bool isOver = std::ranges::any_of(
        kSpendingLimits, [=](const SpendingLimit& limit) { return age < limit.belowAge && spent > limit.yen; });
    return {{"is_limit", isOver ? 1 : 0}};
}

std::string fromBase64(std::string text) {
    std::erase(text, '\n');
    std::string bytes(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    require(length >= padding, "the receipt is not Base64", Status::Malformed);
    bytes.resize(length - padding);
    return bytes;
}

/// The money has been paid by now, so neither the sale period nor a limit stands in the way.
Json creditReceipt(const Call& call) {
    Player& player = call.player;
    const Row& entry = entryOf(call);
    const std::string receipt = fromBase64(call.form.text("receipt"));
    const std::string product = call.settings.productIdPrefix + ".uc.item" + entry.text("goods_id");
    const StoreReceipt genuine = issueReceipt(call.settings, product, receipt.substr(receipt.find(' ') + 1));
    require(receipt == genuine.receipt && call.form.text("signature") == genuine.signature, "forged",
            Status::NotAuthorised);
    require(entry["money_android"] > 0, "the goods are not sold for money");

    if (call.store.claimReceipt(Util::sha256(receipt))) {
        for (const Reward& goods : goodsOf(player, entry, 1)) {
            player.add(goods);
            if (goods.object_id == player.masters.paidCoin()) player.account.boughtCoins += goods.object_num;
        }
        player.account.spending[player.today.month()] += entry["money_android"];
    }
    return withLists({}, player, {List::Items});
}

Json coinTotals(const Call& call) {
    const Player& player = call.player;
    const Count bought = player.account.boughtCoins;
    return {{"pay", bought}, {"free", player.held(ObjectType::Item, player.masters.paidCoin()) - bought}};
}

Rows offersOf(const Player& player, const Row& gacha) {
    Rows offers = player.masters["gacha_payment"].where({{"gacha_type", gacha["type"]}});
    if (player.account.freeGachaDay == player.today.day) {
        std::erase_if(offers,
                      [](const Row* offer) { return static_cast<Payment>((*offer)["type"]) == Payment::FreeDraw; });
    }
    return offers;
}

Rows prizesOf(const Player& player, const Row& gacha) {
    return player.masters["gacha_box"].where({{"box_id", gacha["box_id"]}});
}

Json listGachas(const Call& call) {
    const Player& player = call.player;
    Json gachas = Json::array();
    for (const Row& gacha : player.masters["gacha_master"]) {
        if (!gacha.runs(player.now)) continue;
        Json payments = Json::array();
        for (const Row* offer : offersOf(player, gacha)) {
            payments.push_back({{"type", (*offer)["type"]}, {"count", (*offer)["count"]}, {"play", (*offer)["play"]}});
        }
        Json box = Json::array();
        for (const Row* prize : prizesOf(player, gacha)) {
            box.push_back(prize->reward());
            box.back()["recommend"] = (*prize)["recommend"];
        }
        gachas.push_back({{"gacha_id", gacha["gacha_id"]},
                          {"gacha_type", gacha["type"]},
                          {"title", gacha.text("title")},
                          {"description", gacha.text("description")},
                          {"start_at", gacha["start_at"]},
                          {"end_at", gacha["end_at"]},
                          {"payment", payments},
                          {"box", box}});
    }
    return {{"gachas", gachas}};
}

Json playGacha(const Call& call) {
    Player& player = call.player;
    const Row& gacha = player.masters["gacha_master"].get({{"gacha_id", call.form.number("gacha_id")}});
    require(gacha.runs(player.now), "the gacha is over");

    const Payment payment = paymentOf(call);
    const Count draws = call.form.number("play_times");
    const Rows offers = offersOf(player, gacha);
    const auto offer = std::ranges::find_if(offers, [=](const Row* row) {
        return static_cast<Payment>((*row)["type"]) == payment && (*row)["play"] == draws;
    });
    require(offer != offers.end(), "no such draw is offered");
    if (payment == Payment::FreeDraw) {
        player.account.freeGachaDay = player.today.day;
    } else {
        player.pay(currencyOf(player.masters, payment), (**offer)["count"]);
    }

    const Rows prizes = prizesOf(player, gacha);
    Json rewards = Json::array();
    for (Count i = 0; i < draws; ++i) {
        const Reward prize = player.draw(prizes).reward();
        const bool fits = player.fits(prize);
        if (fits) {
            player.add(prize);
        } else {
            player.mail(prize, "「" + gacha.text("title") + "」の景品です");
        }
        rewards.push_back(prize);
        rewards.back()["is_mailbox"] = fits ? 0 : 1;
    }
    player.record(Deed::Draw, gacha["gacha_id"], draws);
    return withLists({{"rewards", rewards}}, player, {List::Items, List::Equips});
}

}  // namespace

std::vector<Endpoint> shopEndpoints() {
    return {{"shop/buy", buy},
            {"shop/check", checkPurchase},
            {"shop/android", creditReceipt},
            {"payment/coin", coinTotals},
            {"gacha/list", listGachas},
            {"gacha/play", playGacha}};
}

}  // namespace server
