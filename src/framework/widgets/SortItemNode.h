#pragma once

#include "define/Items.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// The order of one kind of list, which is kept in the stored settings.
class SortItemModel : public Model {
public:
    /// Reads the stored order and makes it the current one. One that the kind does not have counts as 0.
    int getSortType();
    void setSortType(int order);
    int getSortTypeCount() const;
    std::string getDispSortType(int order) const;

    // The current order, without reading the store.
    auto getSortTypeEquip() const { return static_cast<Define::Sort::SortTypeEquip>(order_); }
    auto getSortTypeMaterial() const { return static_cast<Define::Sort::SortTypeMaterial>(order_); }
    auto getSortTypeFood() const { return static_cast<Define::Sort::SortTypeFood>(order_); }
    auto getSortTypePresentEvent() const { return static_cast<Define::Sort::SortTypePresentEvent>(order_); }
    auto getSortTypePresent() const { return static_cast<Define::Sort::SortTypePresentNormal>(order_); }

    Define::Sort::Sort sort = Define::Sort::Sort::Material;

private:
    int order_ = 0;
};

/// The sort button and the column of orders that folds out below it.
class SortItemView : public View<SortItemModel> {
public:
    enum class State { Toggle, Open, Closed };

    void initView() override;
    void setSortButtonName();
    void setSelectedSortName();
    void setButtonEnable(bool enabled);
    void playAnimation(State wanted);

    Callback<> sortCallback, closedCallback;
    Callback<void(int)> orderCallback;

private:
    State state_ = State::Closed;
};

/// The sort selector of a list: 250 × 56, centred on its position, with up to 290 points of orders hanging below.
class SortItemNode : public NodeTriad<SortItemNode, SortItemModel, SortItemView> {
public:
    void createModule();

    void load(Define::Sort::Sort sort);
    /// As a tap on that order does.
    void selectSortType(int order);
    void openSortItem() { getView()->playAnimation(SortItemView::State::Open); }
    void closeSortItem() { getView()->playAnimation(SortItemView::State::Closed); }
    void setEnabled(bool enabled) { getView()->setButtonEnable(enabled); }

    int getSelectedSortType() const { return getModel()->getSortType(); }
    auto getSelectedSortTypeEquip() const { return getModel()->getSortTypeEquip(); }
    auto getSelectedSortTypeMaterial() const { return getModel()->getSortTypeMaterial(); }
    void setSelectedSortType(int order, Define::Sort::Sort sort);

    /// Runs each time the panel has closed, whether or not an order was chosen.
    Callback<> selectedCallback;
    Callback<> sortButtonCallback;
};

}  // namespace Scenes
