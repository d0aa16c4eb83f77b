/*
 * Works out the figures of strengthening: the cost, the experience passed on, and the level and
 * attack that result. getNeedMoney turns base and ingredients into a cost, while
 * calcProvisionalEquip adds up the experience, looks up the level and derives the attack from it.
 * Nothing is written to the tables; the forecast is a changed copy of the base.
 */
#include "scenes/atelier/Strengthening.h"

#include <cmath>

#include "data/master/MConstant.h"

namespace Atelier {
namespace {

using namespace DataBase;

/// A piece of clothing costs as much to use as this many materials.
constexpr int kMaterialsPerPiece = 10;
/// The share of an ingredient's own experience that is passed on.
constexpr double kInheritedExp = 0.25;

// Clothes pass on a fixed value for their rarity plus a quarter of their own experience, with
// halves rounded away from zero: 1002 gives 250.5, so 251. Their count is not used.
std::int64_t expOf(IngredientsType type, const Ingredient& ingredient) {
    if (type == IngredientsType::Material) {
        return ingredient.count * MItemDao::getInstance()->selectById(ingredient.id).exp;
    }
    const EquipRecord piece = getEquipData(ingredient.id);
    return MConstantDao::getInstance()->getUpgradeEqipAdjustedValue(piece.mEquip.rarity) +
           std::llround(static_cast<double>(piece.tEquip.exp) * kInheritedExp);
}

}  // namespace

std::int64_t costOf(std::int64_t levelCost, int factor, int count) {
    // The product is formed in float, so above 16,777,216 it may be rounded. Integer arithmetic
    // would give other figures there.
    return std::lround(static_cast<float>(levelCost) * static_cast<float>(factor) * static_cast<float>(count));
}

// Needs maxLevel above 1. With a master attack of 100 and 21 levels, a level adds 200 / 20 = 10,
// so level 11 has 200 and level 21 has 300.
std::int64_t attackAt(std::int64_t masterAtk, std::int64_t level, std::int64_t maxLevel) {
    const float perLevel = static_cast<float>(2 * masterAtk) / static_cast<float>(maxLevel - 1);
    return std::llround(perLevel * static_cast<float>(level - 1) + static_cast<float>(masterAtk));
}

EquipRecord getEquipData(Id serialId) {
    const auto [master, owned] = TEquipDao::getInstance()->selectJoinMasterById(serialId);
    return AtelierTool::createEquipData(master, owned);
}

std::int64_t getNeedMoney(const EquipRecord& base, IngredientsType type, const Ingredients& ingredients) {
    if (type == IngredientsType::None) return 0;
    int count = 0;
    for (const Ingredient& ingredient : ingredients) count += ingredient.count;
    // At level 5 with factor 3, two pieces cost 50 * 3 * 2 = 300, as much as twenty materials at 5
    // * 3 * 20.
    const std::int64_t each = base.tEquip.level * (type == IngredientsType::Equip ? kMaterialsPerPiece : 1);
    return costOf(each, MConstantDao::getInstance()->getUpgradeEqipCoinValue(base.mEquip.rarity), count);
}

EquipRecord calcProvisionalEquip(EquipRecord base, IngredientsType type, const Ingredients& ingredients) {
    TEquip& piece = base.tEquip;
    const std::int64_t maxLevel = MConstantDao::getInstance()->getEqipMaxLevel(base.mEquip.rarity);
    if (ingredients.empty() || piece.level >= maxLevel) return base;

    for (const Ingredient& ingredient : ingredients) piece.exp += expOf(type, ingredient);
    const std::int64_t level = std::min<std::int64_t>(MEquipLevelDao::getInstance()->getLevel(piece.exp), maxLevel);
    // Without a new level the stored attack is kept and not calculated again.
    if (level > piece.level) piece.atk = attackAt(base.mEquip.atk, level, maxLevel);
    piece.level = level;
    return base;
}

}  // namespace Atelier
