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

/// Makes the picture of the price's currency, under that name, the only child of `holder`, which is hidden for a price
/// in yen.
void setPaymentImage(Node* holder, const ShopPrice& price, const std::string& name);

/// The same for the picture of coins on sale, from a path pattern that takes the goods id.
void setGoodsImage(Node* holder, Id goodsId, const char* pattern);

inline constexpr const char* kLargeGoodsImage = "Img/Shop/Goods/l/%lld.png";
inline constexpr const char* kMediumGoodsImage = "Img/Shop/Goods/m/%lld.png";

}  // namespace Scenes
