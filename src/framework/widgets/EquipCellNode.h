#pragma once

#include "framework/widgets/EquipDetails.h"

namespace Scenes {

struct EquipCellModel : EquipDetails {
    /// The part that an empty cell stands for.
    Define::EquipType equipType = Define::EquipType::All;
};

class EquipCellView : public View<EquipCellModel> {
public:
    void showEquipInfo();

private:
    void showPiece();
    void showEmptySlot();
};

/// Describes a piece of clothing or an empty slot, once. It is 740 × 120 from its position, without a background.
class EquipCellNode : public NodeTriad<EquipCellNode, EquipCellModel, EquipCellView> {
public:
    void showEquipUserInfo(Id serialId);
    void showEquipInfo(Id equipId);
    void showNoneEquipInfo(Define::EquipType part);
};

/// The popup with the three pieces that a cat wears.
PopupNode* createSkillPopup(Id catId);

}  // namespace Scenes
