#pragma once

#include "scenes/shop/PopupShopModel.h"

namespace Scenes {

class ShopCellView;

/// The shop's tabs, its list, the pane of the chosen goods, and the questions on the way to a purchase.
class PopupShopView : public View<PopupShopModel> {
public:
    using DispType = PopupShopModel::DispType;

    static constexpr const char* kPopupName = "PopupShopView";

    void initView() override;
    /// Shows the tab buttons that were asked for, and the list of the model's tab.
    void showItems(DispType offered);
    void updateView();
    void updatePrice();
    void updateFoodCell();
    void updateCoin();

    void showPoupConfirmFood();
    void showPoupConfirmJarashi();
    void showPoupConfirmKoban();
    void showShopWarnigAge();
    void showShopWarnigCost();
    void showBuyCompletePopup();

    Callback<> homeCallback, offerwallCallback;
    Callback<void(DispType)> tabCallback;
    Callback<> confirmFoodCallback, confirmJarashiCallback, confirmKobanCallback;
    Callback<> commitFoodCallback, commitJarashiCallback, commitKobanCallback;

private:
    void initBtn();
    void bindStepper(std::string_view name, void (PopupShopModel::*step)());
    void confirmSelected() const;

    void updateListView();
    void setSelectedCell(int index);
    void showPane(std::string_view name);
    void updateFoodDetail();
    void updateJarashiDetail();
    void updateKobanDetail();
    /// The widgets of one of the two panes for coins on sale.
    struct CoinPane {
        const char* pane;
        const char* picture;
        const char* name;
        const char* detail;
        const char* cost;
    };
    void showCoinGoods(const CoinPane& pane);
    void setupDispCoin();

    std::string question() const;
    bool offerCoinsIfShort();
    void ask(const std::string& text, bool showClose, Callback<> onYes);
    void warn(const char* file, Callback<> onOk);

    /// The rows of the list, which owns them.
    std::vector<ShopCellView*> cells_;
};

}  // namespace Scenes
