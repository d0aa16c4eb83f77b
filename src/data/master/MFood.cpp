/*
 * Maps foods, their ingredients and the cats' liking for them to records, three tables joined by
 * food_id. The lookups either filter one table by that id or combine it with another, as
 * getFavoriteDataList does for one cat.
 */
#include "data/master/MFood.h"

#include "data/Query.h"

namespace DataBase {

void MFoodCharacterFavorite::columns(Columns& column) {
    column("food_id", food_id);
    column("char_id", char_id);
    column("rank", rank);
}

std::vector<MFoodCharacterFavorite> MFoodCharacterFavoriteDao::getMFoodCharacterFavoriteListByFoodId(Id foodId) const {
    // The food is only half of this table's key, so the rows are found by a filter rather than by
    // selectById.
    return select(where(&MFoodCharacterFavorite::food_id, foodId));
}

void MFood::columns(Columns& column) {
    column("food_id", food_id);
    column("rarity", rarity);
    column("name", name);
    column("description", description);
    column("cost", cost);
    column("display_position", display_position);
    column("duration", duration);
    column.date("use_start_at", use_start_at);
    column.date("use_start_st", use_start_st);
}

ValueMap MFood::toValueMap() const {
    ValueMap map = Record::toValueMap();
    // This has to follow the base call, since it overwrites the cost entry made there.
    map["cost"] = std::to_string(cost);
    return map;
}

std::vector<std::pair<MFood, MFoodCharacterFavorite>> MFoodDao::getFavoriteDataList(Id charId) const {
    return mapRows(selectAll(), [charId](const MFood& food) {
        // A food without a row for this cat stays in the list, paired with a default record whose
        // rank is 0, outside the usual 1 to 5.
        return std::pair(food, MFoodCharacterFavoriteDao::getInstance()->selectById(food.food_id, charId));
    });
}

void MFoodMaterial::columns(Columns& column) {
    column("food_id", food_id);
    column("item_id", item_id);
    column("item_num", item_num);
}

std::vector<MFoodMaterial> MFoodMaterialDao::selectByFoodId(Id foodId) const {
    return select(where(&MFoodMaterial::food_id, foodId));
}

std::map<Id, std::vector<MFoodMaterial>> MFoodMaterialDao::selectAllGroupByFoodId() const {
    std::map<Id, std::vector<MFoodMaterial>> recipes;
    for (const MFoodMaterial& material : selectAll()) {
        // The first ingredient of a food creates its list. A food without ingredients therefore
        // has no entry at all, and the map runs in rising food_id.
        recipes[material.food_id].push_back(material);
    }
    return recipes;
}

}  // namespace DataBase
