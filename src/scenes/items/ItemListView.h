#pragma once

#include "framework/widgets/ItemThumbNode.h"
#include "framework/widgets/SortItemNode.h"
#include "scenes/items/ItemListModel.h"
#include "scenes/items/PopupConfirmNodes.h"

namespace Scenes {

/// The tabs, the grid and the panel beside it, and the questions that the item list asks.
class ItemListView : public View<ItemListModel> {
public:
    using ItemType = ItemListModel::ItemType;

    static constexpr const char* kPopupName = "ItemListPopup";

    void initView() override;
    /// Draws everything afresh from the model.
    void setupView();
    /// Gives the sort selector the open tab's orders, and the model the one last chosen there.
    void changeSort();
    /// Leaves the food tab alone, for good.
    void setUseFoodOnly();

    void showSaleConfirmPopup();
    void showSaleItemConfirmPopup();
    void showSaleEquipConfirmPopup();
    void showSaleEquipWarningPopup(const ValuableClothes& valuable);
    void showSaleCompletePopup();
    void showGetItemPopup();
    void showConfirmFoodPopup();
    void showShopPopup();

    Callback<> closeListCallback, changeViewTypeCallback, reloadCallback;
    Callback<void(ItemType)> tabCallback;
    Callback<void(int)> subTabCallback;
    Callback<> foodBuyCallback, foodMakeCallback;
    /// The button of the panel beside the grid.
    Callback<> detailCallback, saleCallback, equipSaleCallback;
    /// "はい" to the last question.
    Callback<> feedCallback, sellItemCallback, sellEquipsCallback;

private:
    void initBtn();
    void initSort();
    void setTab();
    void setSubTab();
    void setupModeInfo();

    void createItemListView();
    void setupThumb(ItemThumbNode& thumb, int index);
    void setupEquipThumb(ItemThumbNode& thumb, const Atelier::EquipRecord& piece) const;
    void setSelectedThumbView(int index);
    void toggleForSale(ItemThumbNode& thumb, Id serialId);

    void createItemDetailView();
    void dispItemDetail(Node& area);
    void dispSaleView(Node& area);

    void reloadFromTop();
    void confirmSale(const std::string& goods, const Callback<>& sell);

    WeakRef<PopupNode> popup_;
    WeakRef<SortItemNode> sort_;
    WeakRef<ListView> list_;
    bool foodOnly_ = false;
};

}  // namespace Scenes
