#pragma once

#include "scenes/atelier/SelectStep.h"

namespace Scenes {

class UseItemSelectModel : public SelectStepModel {
public:
    void makeEquipList() override;
    int getListSize() const override { return static_cast<int>(rows_.size()); }
    /// A default record outside the list.
    DataBase::ItemData getItemDataByIndex(int index) const;

private:
    std::vector<DataBase::ItemData> rows_;
};

/// The grid of materials, and the panel that sets how many of the tapped one are used.
class UseItemSelectView : public IngredientSelectView<UseItemSelectModel> {
public:
    void initView() override;
    void setupView() override;

private:
    Kind kind() const override;
    void setupThumb(ItemThumbNode& thumb, int index) override;
    void createItemDetailView(int index);

    /// Of the material in the panel.
    int owned() const { return getModel()->getItemDataByIndex(current_).second.item_num; }
    int chosen() const { return getModel()->getChosenCount(getModel()->getItemDataByIndex(current_).first.item_id); }
    void changeSlider(int percent);
    void changeUseItemNum(int wanted);
    /// A `selected` material may be added to however many kinds have been chosen.
    void setRightButtonEnable(bool selected);
    void showSelectCount();

    int current_ = -1;
};

/// The step in which the player chooses the materials to use up, and how many of each.
class UseItemSelectNode : public IngredientSelectNode<UseItemSelectNode, UseItemSelectModel, UseItemSelectView> {};

}  // namespace Scenes
