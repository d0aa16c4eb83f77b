#pragma once

#include <variant>

#include "framework/base/Triad.h"
#include "scenes/items/ItemSummary.h"

namespace Scenes {

/// The rows of the item list's open tab, what is chosen among them, and the requests about them.
class ItemListModel : public Model {
public:
    enum class Mode { Browse = 0, Sale = 1 };
    using ItemType = Define::ItemList::ItemType;
    using PeriodType = Define::ItemList::PeriodType;

    void createDataList();
    int getListSize() const;
    /// A row outside the list, or of another kind than the tab's, gives a default record.
    ItemSummary getItem(int index) const;
    DataBase::ItemData getMaterialData(int index) const;
    Atelier::EquipRecord getEquipData(int index) const;
    DataBase::FoodData getFoodData(int index) const;
    DataBase::PresentData getPresentData(int index) const;
    ItemSummary getSelectedItem() const { return getItem(selectedIndex); }

    PeriodType getPeriodType() const;
    Define::Sort::Sort getSortKind() const;
    bool isChoosingClothes() const { return mode == Mode::Sale && itemType == ItemType::Equip; }

    /// The clothes chosen for sale, in the order of choosing.
    const std::vector<Id>& getSaleSerialIdList() const { return saleSerialIds_; }
    bool isSaleSerialId(Id serialId) const;
    void pushSaleSerialId(Id serialId);
    void removeSaleSerialId(Id serialId) { std::erase(saleSerialIds_, serialId); }
    void clearSaleSerialIdList() { saleSerialIds_.clear(); }
    std::vector<DataBase::EquipData> createSelectedEquipList() const;

    /// Puts the selected food out, and calls `gardenFoodCallback` on the answer.
    void gardenFood();

    Mode mode = Mode::Browse;
    ItemType itemType = ItemType::Material;
    /// A `GetType` for materials, an `EquipType` for clothes and a `PeriodType` for presents.
    int subTab = 0;
    /// One of the orders of `getSortKind`.
    int sortType = 0;
    int selectedIndex = 0;
    /// The sale that awaits the player's answer.
    int saleItemCount = 0;
    std::int64_t saleFreeCoin = 0;

    Callback<> gardenFoodCallback;

private:
    template <class Row>
    Row rowAt(int index) const;

    std::variant<std::vector<DataBase::ItemData>, std::vector<Atelier::EquipRecord>, std::vector<DataBase::FoodData>,
                 std::vector<DataBase::PresentData>>
        rows_;
    std::vector<Id> saleSerialIds_;
};

}  // namespace Scenes
