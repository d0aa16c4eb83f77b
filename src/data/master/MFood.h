#pragma once

#include "data/Table.h"

namespace DataBase {

/// How much a cat likes a food.
struct MFoodCharacterFavorite : Record<MFoodCharacterFavorite> {
    Id food_id = 0;
    Id char_id = 0;
    int rank = 0;  ///< 1 to 5

    void columns(Columns& column);
};

class MFoodCharacterFavoriteDao
    : public MasterTable<MFoodCharacterFavoriteDao, MFoodCharacterFavorite, &MFoodCharacterFavorite::food_id,
                         &MFoodCharacterFavorite::char_id> {
public:
    std::vector<MFoodCharacterFavorite> getMFoodCharacterFavoriteListByFoodId(Id foodId) const;
};

/// A cat food. For one that is out in the garden, the use period is the time that it stays there.
struct MFood : Record<MFood> {
    Id food_id = -1;
    std::int64_t rarity = 0;
    std::string name;
    std::string description;
    int cost = 0;
    int display_position = 0;
    std::int64_t duration = 0;  ///< seconds
    UnixTime use_start_at = 0;
    UnixTime use_start_st = 0;  ///< the end of the period

    void columns(Columns& column);
    /// Here the cost is a text too.
    ValueMap toValueMap() const;
};

class MFoodDao : public MasterTable<MFoodDao, MFood, &MFood::food_id> {
public:
    /// Every food, with the cat's liking for it.
    std::vector<std::pair<MFood, MFoodCharacterFavorite>> getFavoriteDataList(Id charId) const;
};

/// An ingredient of a food.
struct MFoodMaterial : Record<MFoodMaterial> {
    Id food_id = -1;
    Id item_id = -1;
    int item_num = 0;

    void columns(Columns& column);
};

class MFoodMaterialDao
    : public MasterTable<MFoodMaterialDao, MFoodMaterial, &MFoodMaterial::food_id, &MFoodMaterial::item_id> {
public:
    std::vector<MFoodMaterial> selectByFoodId(Id foodId) const;
    std::map<Id, std::vector<MFoodMaterial>> selectAllGroupByFoodId() const;
};

}  // namespace DataBase
