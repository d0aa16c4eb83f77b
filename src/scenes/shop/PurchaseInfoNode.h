#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct PurchaseInfoModel : Model {
    static std::string getDispBuyTollCoin();
    static std::string getDispFreeTollCoin();
};

struct PurchaseInfoView : View<PurchaseInfoModel> {
    void initView() override;
};

/// Tells how many of the paid coins were bought and how many were gifts. It opens once the server has answered.
class PurchaseInfoNode : public NodeTriad<PurchaseInfoNode, PurchaseInfoModel, PurchaseInfoView> {
public:
    void createModule();
};

}  // namespace Scenes
