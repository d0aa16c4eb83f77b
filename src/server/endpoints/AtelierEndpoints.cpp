#include <algorithm>

#include "server/Formulas.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

constexpr std::size_t kMostIngredients = 10;

/// Takes a recipe's materials and cost, and gives one of what it makes.
void craft(Player& player, const Reward& product, const Row& master, const Rows& materials) {
    require(!materials.empty(), "there is no recipe");
    for (const Row* material : materials) player.pay((*material)["item_id"], (*material)["item_num"]);
    player.pay(player.masters.freeCoin(), master["cost"]);
    player.give(product);
}

Json cook(const Call& call) {
    Player& player = call.player;
    const Id id = call.form.number("food_id");
    craft(player, {ObjectType::Food, id}, player.masters["food_master"].get({{"food_id", id}}),
          player.masters["food_material"].where({{"food_id", id}}));
    player.record(Deed::Cook, id);
    return withLists({}, player, {List::Foods, List::Items});
}

Json makePresent(const Call& call) {
    Player& player = call.player;
    const Id id = call.form.number("present_id");
    const Row& present = player.masters["present_master"].get({{"present_id", id}});
    require(present.runs(player.now, "create_start_at", "create_start_st"), "the present is out of season");
    craft(player, {ObjectType::Present, id}, present, player.masters["present_material"].where({{"present_id", id}}));
    player.record(Deed::MakePresent, id);
    return withLists({}, player, {List::Presents, List::Items});
}

const Row& masterOf(const Player& player, const Equip& piece) {
    return player.masters["equip_master"].get({{"equip_id", piece.equip_id}});
}

/// A figure of the piece's rarity; 1 where the masters have none, as the game assumes too.
Count rarityConstant(const Player& player, const Equip& piece, const std::string& name) {
    return player.masters.constant("rarity" + masterOf(player, piece).text("rarity") + "." + name, 1);
}

/// Takes the materials of one list entry and returns their master row and count.
std::pair<const Row&, Count> takeMaterial(Player& player, const Json& entry) {
    const Id id = numberOf(entry, "item_id");
    const Count count = numberOf(entry, "item_num");
    player.pay(id, count);
    return {player.masters["item_master"].get({{"item_id", id}, {"type", kMaterialItemType}}), count};
}

Json strengthen(const Call& call) {
    Player& player = call.player;
    const Id serial = call.form.number("serial_id");
    Equip& base = player.equip(serial);
    const Count maxLevel = rarityConstant(player, base, "max.level");
    require(base.level < maxLevel, "the clothes are at their highest level");

    const bool withClothes = call.form.has("serial_ids");
    const Json ingredients = jsonField(call.form, withClothes ? "serial_ids" : "materials");
    require(listOf(ingredients).size() <= kMostIngredients, "too many ingredients", Status::Malformed);
    Count count = 0;
    for (const Json& ingredient : ingredients) {
        if (withClothes) {
            require(numberOf(ingredient) != serial, "the clothes are their own ingredient");
            const Equip piece = player.discardEquip(numberOf(ingredient));
            base.exp += ingredientExp(rarityConstant(player, piece, "upgrade.point"), piece.exp);
            ++count;
        } else {
            const auto [material, number] = takeMaterial(player, ingredient);
            base.exp += material["exp"] * number;
            count += number;
        }
    }
    require(count > 0, "there are no ingredients", Status::Malformed);
    player.pay(player.masters.freeCoin(),
               strengtheningCost(base.level, rarityConstant(player, base, "upgrade.coin"), count, withClothes));

    // The attack follows the level only when the level rises, as the game's preview has it.
    const Count levelBefore = base.level;
    for (const Row& step : player.masters["equip_level"]) {
        if (step["exp"] <= base.exp) base.level = std::clamp(step["level"], base.level, maxLevel);
    }
    if (base.level > levelBefore) base.atk = attackAt(masterOf(player, base)["atk"], base.level, maxLevel);
    player.record(Deed::Strengthen, base.equip_id);
    return withLists({}, player, {List::Items, List::Equips});
}

Json sell(const Call& call) {
    Player& player = call.player;
    const Json data = jsonField(call.form, "data");
    require(data.is_object() && data.size() == 1, "one kind of goods is expected", Status::Malformed);
    const std::string& kind = data.begin().key();

    Count coins = 0;
    for (const Json& entry : listOf(data.front())) {
        if (kind == "items") {
            const auto [material, count] = takeMaterial(player, entry);
            coins += material["sale_price"] * count;
        } else if (kind == "presents") {
            const Id id = numberOf(entry, "present_id");
            const Count count = numberOf(entry, "present_num");
            player.take(ObjectType::Present, id, count);
            coins += player.masters["present_master"].get({{"present_id", id}})["sale_price"] * count;
        } else {
            require(kind == "equips", "no such kind of goods", Status::Malformed);
            const Equip piece = player.discardEquip(numberOf(entry));
            const Count rarity = masterOf(player, piece)["rarity"];
            const Row* price = player.masters["equip_price"].find({{"level", piece.level}, {"rarity", rarity}});
            coins += price ? (*price)["price"] : 0;
        }
    }
    player.give({ObjectType::Item, player.masters.freeCoin(), coins});
    return withLists({}, player, {List::Items, List::Foods, List::Presents, List::Equips});
}

Json markFavoriteEquip(const Call& call) {
    call.player.equip(call.form.number("serial_id")).favorite = call.form.flag("favorite") ? 1 : 0;
    return {};
}

Json chooseFavoriteCat(const Call& call) {
    Player& player = call.player;
    const Id id = call.form.number("char_id");
    require(player.knows(id) || id == player.masters.constant("navi.char_id"), "the cat is a stranger");
    player.account.favoriteCat = id;
    return {};
}

Json dress(const Call& call) {
    Player& player = call.player;
    Cat& cat = player.catAtHome(call.form.number("char_id"));
    cat.equip_weapon = cat.equip_head = cat.equip_body = 0;
    const Json outfit = jsonField(call.form, "equips");
    for (const Json& entry : listOf(outfit)) {
        const Id serial = numberOf(entry, "serial_id");
        if (serial == 0) continue;
        require(masterOf(player, player.equip(serial))["type"] == numberOf(entry, "type"), "the wrong slot");
        player.wear(cat, serial);
    }
    return {};
}

Json changeCostume(const Call& call) {
    Player& player = call.player;
    Cat& cat = player.cat(call.form.number("char_id"));
    cat.costume_id = call.form.number("costume_id");
    require(player.account.costumes.contains(cat.costume_id), "the costume is not owned");
    require(player.masters["costume_master"].get({{"costume_id", cat.costume_id}})["char_id"] == cat.char_id,
            "the costume is another cat's");
    return {};
}

}  // namespace

std::vector<Endpoint> atelierEndpoints() {
    return {{"food/create", cook},  {"goods/create", makePresent},         {"equip/reinforce", strengthen},
            {"atelier/sale", sell}, {"equip/favorite", markFavoriteEquip}, {"album/favorite", chooseFavoriteCat},
            {"char/equip", dress},  {"char/costume", changeCostume}};
}

}  // namespace server
