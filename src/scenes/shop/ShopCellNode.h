#pragma once

#include "data/master/MShop.h"
#include "scenes/shop/PopupShopModel.h"

namespace Scenes {

struct ShopCellModel : Model {};

class ShopCellView : public View<ShopCellModel> {
public:
    void initView() override;
    void showGoods(const DataBase::ShopData& data, int row);
    void showOwned(Id foodId);
    void setSelected(bool selected) { setVisible("btnItemBk", selected); }

private:
    void showFood(Id foodId);
};

/// One row of the shop's list.
class ShopCellNode : public NodeTriad<ShopCellNode, ShopCellModel, ShopCellView> {};

/// Makes the picture of the price's currency the only child of `holder`, which is hidden for a price in yen.
void setPaymentImage(Node* holder, const ShopPrice& price);

/// The same for the picture of coins on sale, in size "l" or "m".
void setGoodsImage(Node* holder, Id goodsId, std::string_view size);

}  // namespace Scenes
