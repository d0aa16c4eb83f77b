/*
 * Maps presents and their ingredients to records. The type of a present is not stored but worked
 * out in columns from its periods; toValueMap and selectAllPresentType then use the result.
 */
#include "data/master/MPresent.h"

#include "data/Query.h"

namespace DataBase {

void MPresent::columns(Columns& column) {
    column("present_id", present_id);
    column("name", name);
    column("description", description);
    // The field has an underscore because private is a C++ keyword; the column name does not.
    column("private", private_);
    column("rarity", rarity);
    column("sale_price", sale_price);
    column("cost", cost);
    column.date("create_start_at", create_start_at);
    column.date("create_start_st", create_start_st);
    column("use_start_at", use_start_at);
    column("use_start_st", use_start_st);
    column("mission_id", mission_id);
    // All four times must be filled in before this. One is enough: a present with only
    // use_start_st set is an Event, and one with four zeros is Normal.
    const bool hasPeriod = create_start_at > 0 || create_start_st > 0 || use_start_at > 0 || use_start_st > 0;
    present_type = hasPeriod ? PresentType::Event : PresentType::Normal;
}

ValueMap MPresent::toValueMap() const {
    ValueMap map = Record::toValueMap();
    // The type is not a column, so it is added to the map by hand.
    map["present_type"] = present_type;
    return map;
}

std::vector<MPresent> MPresentDao::selectAllPresentType(PresentType type) const {
    return select(where(&MPresent::present_type, type));
}

void MPresentMaterial::columns(Columns& column) {
    column("present_id", present_id);
    column("item_id", item_id);
    column("item_num", item_num);
}

std::vector<MPresentMaterial> MPresentMaterialDao::selectByPresentId(Id presentId) const {
    return select(where(&MPresentMaterial::present_id, presentId));
}

}  // namespace DataBase
