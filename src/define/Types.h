#pragma once

#include <cstdint>

/// The key of a table row: a cat, an item, a mission, a serial number.
using Id = std::int64_t;

/// Whole seconds since 1970.
using UnixTime = std::int64_t;

namespace Define {

/// What the "object_id" of a reward, a prize or a shop's goods stands for.
enum class ObjectType {
    Unset = 0,
    Item = 1,  ///< the currencies and the gacha ticket too
    Equip = 2,
    Food = 3,
    Costume = 4,
    Present = 5,
    Story = 10,
    Quest = 11,
    Grow = 12,
    None = 13,
};

/// The part of a cat that a piece of clothing dresses.
enum class EquipType { All, Hand, Head, Body };

}  // namespace Define
