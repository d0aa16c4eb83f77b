#pragma once

#include "data/master/MItem.h"
#include "framework/base/Triad.h"

namespace Scenes {

class PopupGetInfoModel : public Model {
public:
    void setup(Id itemId);
    const DataBase::MItem& getItem() const { return item_; }
    bool isFromGarden() const { return item_.acquisition_id == DataBase::AcquisitionType::Garden; }
    /// The mission that opens the material's field; empty when nothing stands in the way.
    std::string getOpenCondition() const;

private:
    DataBase::MItem item_;
    Id growId_ = -1;
};

class PopupGetInfoView : public View<PopupGetInfoModel> {
public:
    void initView() override;

    Callback<> goCallback;
};

/// Tells where a material is found, and offers to go there. Call `load`, then add the node.
class PopupGetInfoNode : public NodeTriad<PopupGetInfoNode, PopupGetInfoModel, PopupGetInfoView> {
public:
    void createModule();
    void load(Id itemId);
};

}  // namespace Scenes
