#pragma once

#include "data/Table.h"

namespace DataBase {

/// `None` is the type of a missing row, and as a filter it lets every present through.
enum class PresentType { Normal, Event, None };

/// A present that the player crafts for the cats.
struct MPresent : Record<MPresent> {
    Id present_id = 0;
    std::string name;
    std::string description;
    std::int64_t private_ = 0;
    std::int64_t rarity = 0;
    std::int64_t sale_price = 0;
    std::int64_t cost = 0;
    UnixTime create_start_at = 0;
    UnixTime create_start_st = 0;  ///< the end of the period
    UnixTime use_start_at = 0;
    UnixTime use_start_st = 0;  ///< the end of the period
    Id mission_id = 0;
    PresentType present_type = PresentType::None;  ///< no column: `Event` when any period is set

    void columns(Columns& column);
    ValueMap toValueMap() const;
};

class MPresentDao : public MasterTable<MPresentDao, MPresent, &MPresent::present_id> {
public:
    std::vector<MPresent> selectAllPresentType(PresentType type) const;
};

/// An ingredient of a present.
struct MPresentMaterial : Record<MPresentMaterial> {
    Id present_id = 0;
    Id item_id = 0;
    int item_num = 0;

    void columns(Columns& column);
};

class MPresentMaterialDao : public MasterTable<MPresentMaterialDao, MPresentMaterial, &MPresentMaterial::present_id,
                                               &MPresentMaterial::item_id> {
public:
    std::vector<MPresentMaterial> selectByPresentId(Id presentId) const;
};

}  // namespace DataBase
