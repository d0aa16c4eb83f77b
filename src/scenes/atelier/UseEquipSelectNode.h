#pragma once

#include "scenes/atelier/SelectStep.h"

namespace Scenes {

struct UseEquipSelectModel : EquipSelectModel {};

class UseEquipSelectView : public IngredientSelectView<UseEquipSelectModel> {
public:
    void setupView() override;

private:
    Kind kind() const override;
    void setupThumb(ItemThumbNode& thumb, int index) override;
    void selectEquip(ItemThumbNode& thumb, int index);
    void showSelectCount();

    /// The piece in the detail panel; -1 for none.
    Id shown_ = -1;
};

/// The step in which the player marks the clothes to use up.
class UseEquipSelectNode : public IngredientSelectNode<UseEquipSelectNode, UseEquipSelectModel, UseEquipSelectView> {};

}  // namespace Scenes
