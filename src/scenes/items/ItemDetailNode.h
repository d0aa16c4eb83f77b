#pragma once

#include "framework/widgets/EquipDetails.h"
#include "framework/widgets/ItemThumbNode.h"
#include "scenes/items/AtelierTool.h"
#include "scenes/items/ItemSummary.h"

namespace Scenes {

/// What the panel shows. The inherited piece and its skill are filled for clothes alone.
struct ItemDetailModel : EquipDetails {
    /// Which button the panel of a piece of clothing has: the favourite switch, none, or the one that chooses it.
    enum class EquipViewType { Detail = 0, ShowOnly = 1, Select = 2 };

    /// The cats that are fondest of a food.
    static std::vector<Id> getFavoriteCharIdByFoodId(Id foodId);

    void setItemData(const Atelier::EquipRecord& piece);
    std::int64_t getMaxLevel() const;
    std::int64_t getNextExp() const;

    ItemSummary item;
    Define::ItemList::PeriodType periodType = Define::ItemList::PeriodType::Normal;
    std::int64_t duration = 0;
    EquipViewType equipViewType = EquipViewType::Detail;
    Id equipCatId = -1;
};

class ItemDetailView : public View<ItemDetailModel> {
public:
    void initView() override;
    void cleanTutorialCursol();

    Callback<> actionCallback;

private:
    ItemThumbNode* setCommonParts();
    void setFoodDetail();
    void setPresentDetail();
    void setEquipDetail();
    void setEquipParts();
    void setWearer(ItemThumbNode& thumb);
    Button* offer(std::string_view button, bool offered = true);
};

/// Describes one thing beside a list, with at most one button. It is 400 × 456 from its position, with its own card,
/// and is loaded once.
class ItemDetailNode : public NodeTriad<ItemDetailNode, ItemDetailModel, ItemDetailView> {
public:
    using EquipViewType = ItemDetailModel::EquipViewType;
    using PeriodType = Define::ItemList::PeriodType;

    void createModule();

    void loadView(const DataBase::ItemData& material);
    void loadView(const Atelier::EquipRecord& piece, EquipViewType viewType);
    void loadView(const DataBase::FoodData& food, PeriodType period);
    void loadView(const DataBase::PresentData& present, PeriodType period);

    Callback<> detailCallback;

private:
    void show(ItemSummary item, PeriodType period = PeriodType::Normal);
};

}  // namespace Scenes
