#pragma once

#include "framework/widgets/ItemThumbNode.h"
#include "scenes/cat/CatPages.h"
#include "scenes/items/AtelierTool.h"

namespace Scenes {

/// The player's clothes, and what the cat is trying on. That outfit is `CatListApi`'s copy of the cat until it is sent.
class CatDetailNoraHukuModel : public Model {
public:
    using SortType = Define::Sort::SortTypeEquip;

    void initModel();
    void getData() { equipList_ = Atelier::AtelierTool::createEquipList(equipGroup_, sortType_); }
    /// Puts a piece of the list on, or takes it off. One that another cat wears is only looked at.
    void setEquip(int index);
    void sendCharEquip();
    void sendRemoveEquip();

    static bool isNowQuest();
    const std::vector<Atelier::EquipRecord>& getEquipList() const { return equipList_; }
    const Atelier::EquipRecord& getCurrentEquipItemData() const { return equipList_.at(index_); }
    Define::EquipType getEquipGroup() const { return equipGroup_; }
    void setEquipGroup(Define::EquipType part) { equipGroup_ = part; }
    SortType getSortType() const { return sortType_; }
    void setSortType(SortType order) { sortType_ = order; }

    Callback<> updateCallback;

private:
    std::vector<Atelier::EquipRecord> equipList_;
    Define::EquipType equipGroup_ = Define::EquipType::All;
    SortType sortType_ = SortType::Serial;
    int index_ = 0;
};

/// Opens the skills of what the cat wears.
class CatDetailNoraHukuSkillView : public View<CatDetailNoraHukuModel> {
public:
    static void showSkillView();
};

/// The dressed cat with its three slots, the grid of clothes and the details of the piece last tapped.
class CatDetailNoraHukuView : public CatDetailNoraHukuSkillView {
public:
    void initView() override;
    void updateList();
    /// Marks the pieces being tried on, and enables the buttons that would change something.
    void updateSelectedIcon();
    /// Shows the saved outfit on the cat and in the slots.
    void updateEquip();
    /// Shows the outfit being tried on, and the piece last tapped.
    void updateDetail();

    Callback<void(Define::EquipType)> tabCallback;
    Callback<void(CatDetailNoraHukuModel::SortType)> sortCallback;
    Callback<void(int index)> selectCallback;
    Callback<> equipCallback, removeCallback, gachaCallback, skillCallback;

private:
    void initBtn();
    void showCat();
    void showSortItem();
    void setupCell(ItemThumbNode* cell, int index);
    void markCell(ItemThumbNode* cell, int index) const;
    void onCellTapped(ItemThumbNode& cell, int index);
    static void setThumb(Node* slot, Id serialId);

    bool isFirstDisplay_ = true;
};

/// The clothes tab, which dresses a cat's cat form.
class CatDetailNoraHukuNode : public NodeTriad<CatDetailNoraHukuNode, CatDetailNoraHukuModel, CatDetailNoraHukuView> {
public:
    void createModule();
    void reloadData();
};

}  // namespace Scenes
