#pragma once

#include "net/SaleApi.h"
#include "scenes/items/ItemListView.h"

namespace Scenes {

/// Everything that the player owns, to look at, sell or put out: `addToScene(list, ZOrder::kMenuPopup)`.
class ItemListNode : public NodeTriad<ItemListNode, ItemListModel, ItemListView> {
public:
    using ItemType = ItemListModel::ItemType;

    void createModule();
    /// Shows the foods alone, as the garden's dish does.
    void setUseFoodLayout();

    /// Runs once the list has closed, by its button or after feeding.
    Callback<> listClosedCallback;
    /// Runs once the list has closed because the player wants to cook. From the home it goes to the atelier instead.
    Callback<> foodRecipeCallback;
    /// Runs when the server has taken the food that was put out.
    Callback<void(const DataBase::MFood&)> useFoodCallback;

private:
    using SaleType = Network::SaleApi::SaleType;

    void reloadData();
    void changeViewType();
    void changeTab(ItemType type);
    void changeSubTab(int index);
    void closeThen(Callback<> closed);

    void pressedDetail();
    void pressedFoodMake();
    void sendFavoriteApi();

    void pressedSale();
    void pressedEquipSale();
    void sellSelectedItem();
    void sendMaterialSaleApi(Id itemId, int count);
    void sendPresentSaleApi(Id presentId, int count);
    void sendEquipSaleApi();
    void sendSale(SaleType type, const ValueVector& goods);
};

}  // namespace Scenes
