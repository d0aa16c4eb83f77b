#pragma once

#include "scenes/atelier/SelectStep.h"

namespace Scenes {

struct UseEquipSelectModel : EquipSelectModel {};

class UseEquipSelectView : public SelectView<UseEquipSelectModel> {
public:
    void initView() override;
    void setupView() override;

    Callback<> decideCallback, allClearCallback;

private:
    Kind kind() const override;
    void setupThumb(ItemThumbNode& thumb, int index) override;
    void selectEquip(ItemThumbNode& thumb, int index);
    void showSelectCount();
};

/// The step in which the player marks the clothes to use up.
class UseEquipSelectNode : public IngredientSelectNode<UseEquipSelectNode, UseEquipSelectModel, UseEquipSelectView> {};

}  // namespace Scenes
