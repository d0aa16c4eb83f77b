#pragma once

// The two panels in which a sale is put together. They only report it: the item list asks and sends.

#include "framework/base/Triad.h"
#include "scenes/items/ItemSummary.h"

namespace Scenes {

/// Whether the player's purse has room for that many more free coins.
bool canHoldFreeCoin(std::int64_t gain);

struct SaleModel : Model {
    std::int64_t getSaleCoin() const { return item.salePrice * saleItemCount; }

    ItemSummary item;
    int saleItemCount = 0;
};

class SaleView : public View<SaleModel> {
public:
    void initView() override;
    void updateView();
    static void showUpperError();

    Callback<> commitCallback;
    Callback<> addCallback, downCallback;
    Callback<void(int percent)> sliderCallback;

private:
    void bindStep(std::string_view name, const Callback<>& step);
};

/// Picks how many of one material or present to sell.
class SaleNode : public NodeTriad<SaleNode, SaleModel, SaleView> {
public:
    void createModule();
    void loadView(ItemSummary item);

    void changeItemCountUp() { changeItemCount(getSaleItemCount() + 1); }
    void changeItemCountDown() { changeItemCount(getSaleItemCount() - 1); }
    void changeSlider(int percent) { changeItemCount(percent * getModel()->item.count / 100); }
    int getSaleItemCount() const { return getModel()->saleItemCount; }

    Callback<void(int count, std::int64_t coin)> saleCallback;

private:
    void changeItemCount(int count);
    void commit();
};

struct SaleEquipModel : Model {
    void createSelectedEquipList(const std::vector<Id>& serialIds);

    std::vector<DataBase::EquipData> equipList;
    std::int64_t total = 0;
};

class SaleEquipView : public View<SaleEquipModel> {
public:
    void initView() override;
    void updateView();

    Callback<> commitCallback;
};

/// Shows the clothes chosen for sale and what they bring together.
class SaleEquipNode : public NodeTriad<SaleEquipNode, SaleEquipModel, SaleEquipView> {
public:
    void createModule();
    void setEquipDataList(const std::vector<Id>& serialIds);

    Callback<void(std::int64_t price)> saleCallback;
};

}  // namespace Scenes
