#pragma once

#include "scenes/atelier/SelectStep.h"

namespace Scenes {

struct BaseSelectModel : EquipSelectModel {
    /// Whether the cat is away on an errand.
    static bool isNowQuest(Id catId);
};

class BaseSelectView : public SelectView<BaseSelectModel> {
public:
    void setupView() override;

    Callback<void(Id serialId)> selectCallback;

private:
    Kind kind() const override;
    void setupThumb(ItemThumbNode& thumb, int index) override;
    void changeThumb(ItemThumbNode& thumb);
    void createItemDetailView(int index);
    void showQuestErrorPopup();

    WeakRef<ItemThumbNode> tapped_;
};

/// The step in which the player picks the piece to strengthen.
class BaseSelectNode : public SelectStepNode<BaseSelectNode, BaseSelectModel, BaseSelectView> {
public:
    void createModule();

    Callback<void(Id serialId)> selectCallback;
};

}  // namespace Scenes
