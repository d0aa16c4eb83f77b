#pragma once

#include "scenes/shop/PopupShopView.h"

namespace Scenes {

/// The shop, which any screen can open: `addToScene(PopupShopNode::createWith(tab), ZOrder::kMenuPopup)`.
/// `closeCallback` runs once the player has closed it.
class PopupShopNode : public NodeTriad<PopupShopNode, PopupShopModel, PopupShopView> {
public:
    using DispType = PopupShopModel::DispType;

    /// `createNode`, then `showItems`.
    static PopupShopNode* createWith(DispType offered);

    void createModule();
    /// Offers one tab, or all three.
    void showItems(DispType offered);

private:
    void showPurchase();
};

}  // namespace Scenes
