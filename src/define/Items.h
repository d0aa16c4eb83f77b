#pragma once

#include "define/Types.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstddef>

namespace Define {

/// A constant table that is indexed by an enumeration.
template <class Enum, class T, std::size_t N>
struct EnumTable : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr const T& operator[](Enum index) const { return this->at(static_cast<std::size_t>(index)); }
};

namespace ItemThumb {

enum class ThumbType { None, TollCoin, Ticket, Food, Material, Present, FreeCoin, Equip, Costume };
enum class ThumbSize { Large, Medium, Small };

inline constexpr EnumTable<ThumbType, const char*, 9> TYPE_NAMES{
    {"-", "こばん", "フクビキ券", "ゴハン", "素材", "にゃんプレ", "じゃらし", "ノラフク", "ヒトフク"}};

/// Each pattern takes the size letter, then the master id; clothes take their group id, equip id and part.
inline constexpr EnumTable<ThumbType, const char*, 9> THUMB_PATHS{{
    "",
    "Img/Thumb/%s/10002.png",
    "Img/Thumb/%s/20001.png",
    "Img/Thumb/%s/food/food_%lld.png",
    "Img/Thumb/%s/material/mtrl_%lld.png",
    "Img/Thumb/%s/present/prsnt_%lld.png",
    "Img/Thumb/%s/10001.png",
    "Img/Thumb/%s/equip/%lld_%lld_%d.png",
    "Img/Thumb/%s/costume/%lld.png",
}};

inline constexpr EnumTable<ThumbSize, const char*, 3> SIZE_NAMES{{"l", "m", "s"}};
inline constexpr EnumTable<ThumbSize, engine::Size, 3> SIZES{{engine::Size{152, 152}, {104, 104}, {72, 72}}};

inline constexpr EnumTable<EquipType, const char*, 4> PARTS_ICONS{
    {"", "Img/Common/icon_parts_hand.png", "Img/Common/icon_parts_head.png", "Img/Common/icon_parts_body.png"}};

}  // namespace ItemThumb

namespace ItemList {

/// The tabs of an item list.
enum class ItemType { Material, Equip, Food, Present };

/// An event item shows its period.
enum class PeriodType { Normal, Event };

/// The filter of materials by where they come from.
enum class GetType { All, Garden, Quest };

constexpr ItemThumb::ThumbType toThumbType(ItemType type) {
    switch (type) {
        case ItemType::Material: return ItemThumb::ThumbType::Material;
        case ItemType::Equip: return ItemThumb::ThumbType::Equip;
        case ItemType::Food: return ItemThumb::ThumbType::Food;
        case ItemType::Present: return ItemThumb::ThumbType::Present;
    }
    return ItemThumb::ThumbType::None;
}

}  // namespace ItemList

namespace Sort {

/// The lists that can be sorted. The values of their orders are kept in the stored settings.
enum class Sort { Material, Equip, Food, PresentEvent, PresentNormal };

enum class SortTypeMaterial { Standard, NumDesc, NumAsc };
enum class SortTypeEquip { Serial, Rarity, Level, Attack, Favorite };
enum class SortTypeFood { Standard, NumDesc, NumAsc, DurationDesc, DurationAsc };
enum class SortTypePresentEvent { Standard, NumDesc, NumAsc, UseDate };
enum class SortTypePresentNormal { Standard, NumDesc, NumAsc };

inline constexpr EnumTable<SortTypeMaterial, const char*, 3> MATERIAL_LABELS{{"標準", "数が多い順", "数が少ない順"}};
inline constexpr EnumTable<SortTypeEquip, const char*, 5> EQUIP_LABELS{
    {"入手順", "レア度", "レベル", "センス", "お気に入り"}};
inline constexpr EnumTable<SortTypeFood, const char*, 5> FOOD_LABELS{
    {"標準", "数が多い順", "数が少ない順", "効果が長い順", "効果が短い順"}};
inline constexpr EnumTable<SortTypePresentEvent, const char*, 4> PRESENT_EVENT_LABELS{
    {"標準", "数が多い順", "数が少ない順", "使用期間が短い順"}};
inline constexpr EnumTable<SortTypePresentNormal, const char*, 3> PRESENT_NORMAL_LABELS{
    {"標準", "数が多い順", "数が少ない順"}};

}  // namespace Sort

}  // namespace Define
