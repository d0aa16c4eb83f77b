/*
 * Holds the rows of the item list for the chosen kind, sub-tab and sort order, remembers the
 * pieces picked for sale, and sends the request that gives food to the garden. The getters read
 * what createDataList last stored, so it must run again whenever one of those choices changes. The
 * rows are a variant with one vector type per kind of item, and the getters answer a bad index
 * with a default value.
 */
#include "scenes/items/ItemListModel.h"

#include "data/UserData.h"
#include "net/CatApi.h"

namespace Scenes {

using namespace Define::Sort;
using Atelier::AtelierTool;
using Atelier::EquipRecord;
using Define::ItemList::GetType;

// The meaning of subTab depends on the kind: a source for materials, a body part for clothes, a
// period for presents, and nothing for food. sortType likewise is cast to the enum of its own
// kind.
void ItemListModel::createDataList() {
    switch (getSortKind()) {
        case Sort::Material:
            rows_ = AtelierTool::createMaterialList(GetType{subTab}, SortTypeMaterial{sortType});
            break;
        case Sort::Equip:
            rows_ = AtelierTool::createEquipList(Define::EquipType{subTab}, SortTypeEquip{sortType});
            break;
        case Sort::Food: rows_ = AtelierTool::createFoodList(SortTypeFood{sortType}); break;
        case Sort::PresentEvent: rows_ = AtelierTool::createEventPresentList(SortTypePresentEvent{sortType}); break;
        case Sort::PresentNormal: rows_ = AtelierTool::createPresentList(SortTypePresentNormal{sortType}); break;
    }
}

int ItemListModel::getListSize() const {
    return std::visit([](const auto& rows) { return static_cast<int>(rows.size()); }, rows_);
}

// Asking for a type other than the one now held gives a null pointer, and so a default row, as
// does an index outside the list: with 3 rows, index 3 does.
template <class Row>
Row ItemListModel::rowAt(int index) const {
    const auto* rows = std::get_if<std::vector<Row>>(&rows_);
    return rows && index >= 0 && index < getListSize() ? (*rows)[index] : Row();
}

ItemSummary ItemListModel::getItem(int index) const {
    // Checked here because the visitor below indexes without a check.
    if (index < 0 || index >= getListSize()) return {};
    return std::visit([index](const auto& rows) { return ItemSummary::of(rows[index]); }, rows_);
}

DataBase::ItemData ItemListModel::getMaterialData(int index) const { return rowAt<DataBase::ItemData>(index); }

EquipRecord ItemListModel::getEquipData(int index) const { return rowAt<EquipRecord>(index); }

DataBase::FoodData ItemListModel::getFoodData(int index) const { return rowAt<DataBase::FoodData>(index); }

DataBase::PresentData ItemListModel::getPresentData(int index) const { return rowAt<DataBase::PresentData>(index); }

ItemListModel::PeriodType ItemListModel::getPeriodType() const {
    // Only for presents is subTab a period; elsewhere its number means something else and must not
    // be cast to one.
    return itemType == ItemType::Present ? PeriodType{subTab} : PeriodType::Normal;
}

Sort ItemListModel::getSortKind() const {
    switch (itemType) {
        case ItemType::Equip: return Sort::Equip;
        case ItemType::Food: return Sort::Food;
        // Event presents have a sort enum of their own, so they count as a separate kind.
        case ItemType::Present: return getPeriodType() == PeriodType::Event ? Sort::PresentEvent : Sort::PresentNormal;
        default: return Sort::Material;
    }
}

bool ItemListModel::isSaleSerialId(Id serialId) const {
    return std::find(saleSerialIds_.begin(), saleSerialIds_.end(), serialId) != saleSerialIds_.end();
}

void ItemListModel::pushSaleSerialId(Id serialId) {
    // A piece picked twice is kept once, so it cannot appear twice in the sale.
    if (!isSaleSerialId(serialId)) saleSerialIds_.push_back(serialId);
}

std::vector<DataBase::EquipData> ItemListModel::createSelectedEquipList() const {
    // Fetched by serial id instead of from rows_, so a picked piece is found even if the current
    // sub-tab does not list it.
    return DataBase::TEquipDao::getInstance()->selectJoinMasterByIds(saleSerialIds_);
}

void ItemListModel::gardenFood() {
    auto* api = Network::CatApi::getInstance();
    api->setFoodId(getSelectedItem().id);
    // The food and the handler are set before the choice below, so they apply to the tutorial's
    // request as well.
    api->whenCompleted(this, [this](Network::CatApiType) { gardenFoodCallback(); });
    CommonData::UserData::getInstance()->isTutorial() ? api->tutorialGardenFood() : api->gardenFood();
}

}  // namespace Scenes
